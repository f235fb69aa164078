#include "model/model_tpiu.h"

using namespace Qt::StringLiterals;

const master::Endpoints &model_tpiu::kind()
{
    static const master::Endpoints k{
        .search = u"tampil_tpiu"_s,
        .all = u"cari_tpiu"_s,
        .page = u"tpiu_paginate"_s,
        .count = u"count_tpiupaginate"_s,
        .insert = u"tambah_tpiu"_s,
        .update = u"ubah_tpiu"_s,
        .remove = u"hapus_tpiu"_s,
        .keys = {u"NO_BUKTI"_s, u"TGL"_s, u"NO_JUAL"_s, u"KODEC"_s, u"NAMAC"_s, u"TOTAL"_s, u"NOTES"_s,
                 u"FLAG"_s, u"PER"_s, u"USRNM"_s},
        .numbering = {.prefix = u"TPIU"_s, .infix = u"BR-"_s, .countTable = table, .flag = u"PT"_s},
    };
    return k;
}
