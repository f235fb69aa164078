#include "view/hutbahan/data_hutbahan_screen.h"
#include "controller/hutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataHutbahanScreen::DataHutbahanScreen() : Screen(QStringLiteral("Pembayaran Hutang Bahan")) {}

void DataHutbahanScreen::onStart()
{
    startDetached(ctrl<HutbahanController>()->initData(), "DataHutbahanScreen");
}
