#include "view/supplier/data_supplier_screen.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataSupplierScreen::DataSupplierScreen() : Screen(QStringLiteral("Data Supplier")) {}

void DataSupplierScreen::onStart()
{
    startDetached(ctrl<SupplierController>()->initData(), "DataSupplierScreen");
}
