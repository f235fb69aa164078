#include "view/bankmasuk/bank_masuk_screen.h"
#include "controller/bankmasuk_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

BankMasukScreen::BankMasukScreen() : Screen(QStringLiteral("Bank Masuk")) {}

void BankMasukScreen::onStart()
{
    startDetached(ctrl<BankmasukController>()->initData(), "BankMasukScreen");
}
