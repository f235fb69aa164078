#include "view/bankkeluar/bank_keluar_screen.h"
#include "controller/bankkeluar_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

BankKeluarScreen::BankKeluarScreen() : Screen(QStringLiteral("Bank Keluar")) {}

void BankKeluarScreen::onStart()
{
    startDetached(ctrl<BankkeluarController>()->initData(), "BankKeluarScreen");
}
