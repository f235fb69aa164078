#include "view/laporan/lap_thutbahan_screen.h"
#include "controller/laporan_thutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapThutbahanScreen::LapThutbahanScreen() : Screen(QStringLiteral("Laporan Transaksi Hutang Bahan")) {}

void LapThutbahanScreen::onStart()
{
    startDetached(ctrl<LapThutbahanController>()->initData(), "LapThutbahanScreen");
}
