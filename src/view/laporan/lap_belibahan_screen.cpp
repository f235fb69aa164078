#include "view/laporan/lap_belibahan_screen.h"
#include "controller/laporan_belibahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapBelibahanScreen::LapBelibahanScreen() : Screen(QStringLiteral("Laporan Pembelian Bahan")) {}

void LapBelibahanScreen::onStart()
{
    startDetached(ctrl<LapBelibahanController>()->initData(), "LapBelibahanScreen");
}
