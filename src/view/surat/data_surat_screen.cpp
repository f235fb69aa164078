#include "view/surat/data_surat_screen.h"
#include "controller/surat_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataSuratScreen::DataSuratScreen() : Screen(QStringLiteral("Surat Jalan")) {}

void DataSuratScreen::onStart()
{
    startDetached(ctrl<SuratController>()->initData(), "DataSuratScreen");
}
