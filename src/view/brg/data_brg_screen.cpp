#include "view/brg/data_brg_screen.h"
#include "controller/brg_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataBrgScreen::DataBrgScreen() : Screen(QStringLiteral("Data Barang")) {}

void DataBrgScreen::onStart()
{
    startDetached(ctrl<BrgController>()->initData(), "DataBrgScreen");
}
