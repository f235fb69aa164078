#include "view/supplier/data_supplier_screen.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "view/supplier/tambah_supplier_screen.h"

using namespace Qt::StringLiterals;

DataSupplierScreen::DataSupplierScreen()
    : MasterListScreen(ctrl<SupplierController>(),
                       {.title = u"Data Supplier"_s,
                        .headers = {u"Kode Supplier"_s, u"Nama Supplier"_s, u"Alamat"_s, u"Kota"_s},
                        .keys = {u"KODES"_s, u"NAMAS"_s, u"ALAMAT"_s, u"KOTA"_s},
                        .weights = {1, 2, 4, 4, 2, 2},
                        .makeForm = [](bool isEdit, const Row &row) -> Screen * {
                            return new TambahSupplierScreen(isEdit, row);
                        }})
{
}
