#include "view/laporan/lap_kas_screen.h"
#include "controller/laporan_kas_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapKasScreen::LapKasScreen() : Screen(QStringLiteral("Laporan Kas Masuk/Keluar")) {}

void LapKasScreen::onStart()
{
    startDetached(ctrl<LapKasController>()->initData(), "LapKasScreen");
}
