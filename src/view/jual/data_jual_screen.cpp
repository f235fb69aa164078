#include "view/jual/data_jual_screen.h"
#include "controller/jual_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataJualScreen::DataJualScreen() : Screen(QStringLiteral("Transaksi Penjualan")) {}

void DataJualScreen::onStart()
{
    startDetached(ctrl<JualController>()->initData(), "DataJualScreen");
}
