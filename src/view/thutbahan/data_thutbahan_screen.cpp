#include "view/thutbahan/data_thutbahan_screen.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataThutbahanScreen::DataThutbahanScreen() : Screen(QStringLiteral("Data Transaksi Hutang Bahan")) {}

void DataThutbahanScreen::onStart()
{
    startDetached(ctrl<ThutbahanController>()->search(QString()), "DataThutbahanScreen");
}
