#include "view/belibahan/data_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataBelibahanScreen::DataBelibahanScreen() : Screen(QStringLiteral("Pembelian Bahan")) {}

void DataBelibahanScreen::onStart()
{
    startDetached(ctrl<BelibahanController>()->initData(), "DataBelibahanScreen");
}
