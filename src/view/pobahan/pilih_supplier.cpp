#include "view/pobahan/pilih_supplier.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "view/document/pickers.h"

PilihSupplier::PilihSupplier(QString namas, DocumentController *controller, pickers::PartyColumns columns,
                             QWidget *parent)
    : RowPicker(pickers::party(PartyKeys::supplier(), ctrl<SupplierController>(), std::move(namas),
                               controller, columns),
                parent)
{
}
