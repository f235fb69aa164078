#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

namespace master_tabs {
MasterTab partyGeneral(const QString &word, const QString &codeKey, const QString &nameKey)
{
    return {u"Keterangan Umum"_s,
            {{{u"Kode "_s + word, codeKey}},
             {{u"Nama "_s + word, nameKey}},
             {{u"Alamat"_s, u"ALAMAT"_s}, {u"Kota"_s, u"KOTA"_s}},
             {{u"Telepon"_s, u"TELPON1"_s}, {u"No. Hp"_s, u"HP"_s}},
             {{u"Faximile"_s, u"FAX"_s}, {u"Kontak"_s, u"KONTAK"_s}},
             {{u"Email"_s, u"EMAIL"_s}, {u"PKP"_s, u"PKP"_s}},
             {{u"NPWP"_s, u"NPWP"_s}, {u"AKT"_s, u"AKT"_s}}}};
}

MasterTab itemGeneral(const QString &word, const QString &codeKey, const QString &nameKey)
{
    return {u"Keterangan Umum"_s,
            {{{u"Kode "_s + word, codeKey}},
             {{u"Nama "_s + word, nameKey}},
             {{u"Jenis"_s, u"JENIS"_s}},
             {{u"Satuan"_s, u"SATUAN"_s}},
             {{u"Type"_s, u"TYPE"_s}},
             {{u"Kodev"_s, u"KODEV"_s}}}};
}

MasterTab itemOther(const QString &word, const QString &oldCodeKey, const QString &oldNameKey)
{
    return {u"Keterangan Lain"_s,
            {{{u"Kode "_s + word + u" Lama"_s, oldCodeKey}},
             {{u"Nama "_s + word + u" Lama"_s, oldNameKey}},
             {{u"Kode"_s, u"KODE"_s}},
             {{u"Nama"_s, u"NAMA"_s}}},
            3};
}
} // namespace master_tabs
