#include "view/laporan/lap_stockabahan_screen.h"
#include "controller/laporan_stockabahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapStockabahanScreen::LapStockabahanScreen() : Screen(QStringLiteral("Laporan Mutasi Bahan")) {}

void LapStockabahanScreen::onStart()
{
    startDetached(ctrl<LapStockabahanController>()->initData(), "LapStockabahanScreen");
}
