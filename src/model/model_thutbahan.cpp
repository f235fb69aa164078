#include "model/model_thutbahan.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_thutbahan::kind()
{
    static const master::Endpoints k{
        .search = u"tampil_thut_bahan"_s,
        .all = u"cari_thut_bahan"_s,
        .page = u"thut_paginate_bahan"_s,
        .count = u"count_thutpaginate_bahan"_s,
        .insert = u"tambah_thut_bahan"_s,
        .update = u"ubah_thut_bahan"_s,
        .remove = u"hapus_thut_bahan"_s,
        .keys = {u"NO_BUKTI"_s, u"TGL"_s, u"NO_BELI"_s, u"KODES"_s, u"NAMAS"_s, u"TOTAL"_s, u"NOTES"_s,
                 u"FLAG"_s, u"PER"_s, u"USRNM"_s},
        .numbering = {.prefix = u"THUT"_s, .infix = u"BH-"_s, .countTable = table, .flag = u"HT"_s},
    };
    return k;
}
