#include "view/so/pilih_customer.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "view/document/pickers.h"

PilihCustomer::PilihCustomer(QString namac, DocumentController *controller, QWidget *parent)
    : RowPicker(
          pickers::party(PartyKeys::customer(), ctrl<CustomerController>(), std::move(namac), controller),
          parent)
{
}
