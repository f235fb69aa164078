#include "view/laporan/lap_bank_screen.h"
#include "controller/laporan_bank_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapBankScreen::LapBankScreen() : Screen(QStringLiteral("Laporan Bank Masuk/Keluar")) {}

void LapBankScreen::onStart()
{
    startDetached(ctrl<LapBankController>()->initData(), "LapBankScreen");
}
