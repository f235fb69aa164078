#include "model/model_hutbahan.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_hutbahan::kind()
{
    static const DocumentKind k = settlement::kind({.prefix = u"HUT"_s,
                                                    .infix = u"BH-"_s,
                                                    .headerTable = table,
                                                    .detailTable = u"hutd"_s,
                                                    .flag = u"PH"_s,
                                                    .listEndpoint = u"tampil_hut_bahan"_s,
                                                    .deleteEndpoint = u"hapus_hut_bahan"_s,
                                                    .headerInsert = u"tambah_header_hut_bahan"_s,
                                                    .lineInsert = u"tambah_detail_hut_bahan"_s,
                                                    .headerUpdate = u"edit_header_hut_bahan"_s},
                                                   {u"KODES"_s, u"NAMAS"_s, u"supplier"_s}, u"NO_BELI"_s);
    return k;
}
