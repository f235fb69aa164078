#include "model/model_hutbahan.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_hutbahan::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"HUT"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"hutd"_s,
        .flag = u"PH"_s,
        .listEndpoint = u"tampil_hut_bahan"_s,
        .deleteEndpoint = u"hapus_hut_bahan"_s,
        .headerInsert = u"tambah_header_hut_bahan"_s,
        .lineInsert = u"tambah_detail_hut_bahan"_s,
        .headerUpdate = u"edit_header_hut_bahan"_s,
        .headerFields = {"KODES", "NAMAS", "ALAMAT", "KOTA", "NOTES", "BAYAR", "TOTAL"},
        .lines = lines::settled(u"NO_BELI"_s),
        .headerKeys = {number(), date(), period(), "KODES", "NAMAS", "ALAMAT", "KOTA", "NOTES",
                       value("BAYAR", "sumBayar"), value("TOTAL", "sumTotal"), flag(), user()},
        .lineKeys = {rec(), number(), "NO_BELI", "NOTES", "TOTAL", "BAYAR", flag(), period()},
    };
    return k;
}
