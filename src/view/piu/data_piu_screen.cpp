#include "view/piu/data_piu_screen.h"
#include "controller/piu_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataPiuScreen::DataPiuScreen() : Screen(QStringLiteral("Pembayaran Piutang")) {}

void DataPiuScreen::onStart()
{
    startDetached(ctrl<PiuController>()->initData(), "DataPiuScreen");
}
