#include "view/so/data_so_screen.h"
#include "controller/so_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataSoScreen::DataSoScreen() : Screen(QStringLiteral("Sales Order")) {}

void DataSoScreen::onStart()
{
    startDetached(ctrl<SoController>()->initData(), "DataSoScreen");
}
