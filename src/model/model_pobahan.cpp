#include "model/model_pobahan.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_pobahan::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"PO"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"pod"_s,
        .flag = u"PO"_s,
        .listEndpoint = u"tampil_po_bahan"_s,
        .listSendsPeriod = true,
        .deleteEndpoint = u"hapus_po_bahan"_s,
        .headerInsert = u"tambah_header_po_bahan"_s,
        .lineInsert = u"tambah_detail_po_bahan"_s,
        .headerUpdate = u"edit_header_po_bahan"_s,
        .headerFields = {"KODES", "NAMAS", "ALAMAT", "KOTA", "NOTES", "TOTAL_QTY", "TOTAL", "NETT"},
        .hasDueDate = true,
        .party = {u"KODES"_s, u"NAMAS"_s, u"supplier"_s},
        .lines = lines::materials(),
        .headerKeys = {number(), date(), due(), period(), "KODES", "NAMAS", "ALAMAT", "KOTA", "NOTES",
                       value("TOTAL_QTY", "sumQty"), value("TOTAL", "sumTotal"), value("NETT", "sumTotal"),
                       user(), flag()},
        .lineKeys = {rec(), number(), "KD_BHN", "NA_BHN", "SATUAN", "KET", "HARGA", "QTY", "TOTAL", flag(),
                     period()},
    };
    return k;
}

QCoro::Task<Rows> model_pobahan::cari_po_bahan(QString cari)
{
    return rest::rows(u"cari_po_bahan"_s, {{u"cari"_s, cari}});
}
