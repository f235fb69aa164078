#include "controller/party_controller.h"

using namespace Qt::StringLiterals;

void PartyController::setPartyFields(const QString &codeKey, TextField *code, const QString &nameKey,
                                     TextField *name)
{
    setFormFields({
        {codeKey, code},
        {nameKey, name},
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
