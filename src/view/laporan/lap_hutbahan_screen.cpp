#include "view/laporan/lap_hutbahan_screen.h"
#include "controller/laporan_hutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapHutbahanScreen::LapHutbahanScreen() : Screen(QStringLiteral("Laporan Pembayaran Hutang Bahan")) {}

void LapHutbahanScreen::onStart()
{
    startDetached(ctrl<LapHutbahanController>()->initData(), "LapHutbahanScreen");
}
