#include "view/laporan/lap_pobahan_screen.h"
#include "controller/laporan_pobahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapPobahanScreen::LapPobahanScreen() : Screen(QStringLiteral("Laporan Purchase Order Bahan")) {}

void LapPobahanScreen::onStart()
{
    startDetached(ctrl<LapPobahanController>()->initData(), "LapPobahanScreen");
}
