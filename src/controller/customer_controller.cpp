#include "controller/customer_controller.h"

using namespace Qt::StringLiterals;

CustomerController::CustomerController()
    : MasterDataController(model_customer::kind(),
                           {.emptyCode = u"Silahkan isi kode customer !"_s,
                            .emptyName = u"Silahkan isi nama customer !"_s,
                            .added = u"Berhasil menambah customer !"_s,
                            .edited = u"Berhasil Mengedit Customer !"_s})
{
    setFormFields({
        {u"KODEC"_s, &kodecController},
        {u"NAMAC"_s, &namacController},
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
