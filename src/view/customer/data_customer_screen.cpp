#include "view/customer/data_customer_screen.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

DataCustomerScreen::DataCustomerScreen() : Screen(QStringLiteral("Data Customer")) {}

void DataCustomerScreen::onStart()
{
    startDetached(ctrl<CustomerController>()->initData(), "DataCustomerScreen");
}
