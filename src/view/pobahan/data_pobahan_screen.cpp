#include "view/pobahan/data_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataPobahanScreen::DataPobahanScreen() : Screen(QStringLiteral("Purchase Order Bahan")) {}

void DataPobahanScreen::onStart()
{
    startDetached(ctrl<PobahanController>()->initData(), "DataPobahanScreen");
}
