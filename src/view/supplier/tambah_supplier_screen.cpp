#include "view/supplier/tambah_supplier_screen.h"
#include "controller/supplier_controller.h"
#include "core/registry.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

TambahSupplierScreen::TambahSupplierScreen(bool isEdit, Row dataEdit)
    : MasterFormScreen(ctrl<SupplierController>(),
                       {u"Tambah Supplier"_s,
                        u"Edit Supplier"_s,
                        {master_tabs::partyGeneral(u"Supplier"_s, u"KODES"_s, u"NAMAS"_s),
                         MasterTab{u"Keterangan Lain"_s,
                                   {{{u"Bank"_s, u"BANK"_s}},
                                    {{u"Nama Bank"_s, u"BANK_NAMA"_s}},
                                    {{u"No. Rekening"_s, u"BANK_REK"_s}},
                                    {{u"Cabang Bank"_s, u"BANK_CAB"_s}, {u"Kota Bank"_s, u"BANK_KOTA"_s}},
                                    {{u"Barang"_s, u"BARANG"_s}},
                                    {{u"Harga"_s, u"HARGA"_s}},
                                    {{u"Diskon"_s, u"DISKON"_s}}}}}},
                       isEdit, std::move(dataEdit))
{
}
