#include "view/account/data_account_screen.h"
#include "controller/account_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataAccountScreen::DataAccountScreen() : Screen(QStringLiteral("Data Account")) {}

void DataAccountScreen::onStart()
{
    startDetached(ctrl<AccountController>()->initData(), "DataAccountScreen");
}
