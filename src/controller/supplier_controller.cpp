#include "controller/supplier_controller.h"

using namespace Qt::StringLiterals;

SupplierController::SupplierController()
    : PartyController(model_supplier::kind(), {.emptyCode = u"Silahkan isi kode supplier !"_s,
                                               .emptyName = u"Silahkan isi nama supplier !"_s,
                                               .added = u"Berhasil menambah supplier !"_s,
                                               .edited = u"Berhasil Mengedit Supplier !"_s})
{
    setPartyFields(u"KODES"_s, &kodesController, u"NAMAS"_s, &namasController);
}
