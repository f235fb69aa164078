#include "view/tpiu/data_tpiu_screen.h"
#include "controller/tpiu_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataTpiuScreen::DataTpiuScreen() : Screen(QStringLiteral("Data Transaksi Piutang")) {}

void DataTpiuScreen::onStart()
{
    startDetached(ctrl<TpiuController>()->search(QString()), "DataTpiuScreen");
}
