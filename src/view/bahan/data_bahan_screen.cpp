#include "view/bahan/data_bahan_screen.h"
#include "controller/bahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataBahanScreen::DataBahanScreen() : Screen(QStringLiteral("Data Bahan")) {}

void DataBahanScreen::onStart()
{
    startDetached(ctrl<BahanController>()->initData(), "DataBahanScreen");
}
