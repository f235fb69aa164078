#include "controller/supplier_controller.h"

using namespace Qt::StringLiterals;

SupplierController::SupplierController()
    : MasterDataController(model_supplier::kind(),
                           {.emptyCode = u"Silahkan isi kode supplier !"_s,
                            .emptyName = u"Silahkan isi nama supplier !"_s,
                            .added = u"Berhasil menambah supplier !"_s,
                            .edited = u"Berhasil Mengedit Supplier !"_s})
{
    setFormFields({
        {u"KODES"_s, &kodesController},
        {u"NAMAS"_s, &namasController},
        {u"ALAMAT"_s, &alamatController},
        {u"KOTA"_s, &kotaController},
        {u"TELPON1"_s, &telpon1Controller},
        {u"HP"_s, &hpController},
        {u"FAX"_s, &faxController},
        {u"KONTAK"_s, &kontakController},
        {u"EMAIL"_s, &emailController},
        {u"BANK"_s, &bankController},
        {u"BANK_NAMA"_s, &bank_namaController},
        {u"BANK_REK"_s, &bank_rekController},
        {u"BANK_CAB"_s, &bank_cabController},
        {u"BANK_KOTA"_s, &bank_kotaController},
        {u"PKP"_s, &pkpController},
        {u"NPWP"_s, &npwpController},
        {u"BARANG"_s, &barangController},
        {u"DISKON"_s, &diskonController},
        {u"HARGA"_s, &hargaController},
        {u"AKT"_s, &aktController},
    });
}
