#include "model/model_piu.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_piu::kind()
{
    static const DocumentKind k = settlement::kind({.prefix = u"PIU"_s,
                                                    .infix = u"BR-"_s,
                                                    .headerTable = table,
                                                    .detailTable = u"piud"_s,
                                                    .flag = u"PP"_s,
                                                    .listEndpoint = u"tampil_piu"_s,
                                                    .deleteEndpoint = u"hapus_piu"_s,
                                                    .headerInsert = u"tambah_header_piu"_s,
                                                    .lineInsert = u"tambah_detail_piu"_s,
                                                    .headerUpdate = u"edit_header_piu"_s},
                                                   {u"KODEC"_s, u"NAMAC"_s, u"customer"_s}, u"NO_JUAL"_s);
    return k;
}
