#include "view/so/pilih_customer.h"
#include "controller/customer_controller.h"
#include "core/registry.h"

PilihCustomer::PilihCustomer(QString namac, DocumentController *controller, pickers::PartyColumns columns,
                             QWidget *parent)
    : RowPicker(pickers::party(PartyKeys::customer(), ctrl<CustomerController>(), std::move(namac),
                               controller, columns),
                parent)
{
}
