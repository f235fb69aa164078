#include "model/model_belibahan.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_belibahan::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"BL"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"belid"_s,
        .flag = u"BL"_s,
        .listEndpoint = u"tampil_beli_bahan"_s,
        .deleteEndpoint = u"hapus_beli_bahan"_s,
        .deleteExtra = {{u"posted"_s, posted}},
        .headerInsert = u"tambah_header_beli_bahan"_s,
        .lineInsert = u"tambah_detail_beli_bahan"_s,
        .headerUpdate = u"edit_header_beli_bahan"_s,
        .headerFields = {"NO_PO", "KODES", "NAMAS", "ALAMAT", "KOTA", "NOTES", "TOTAL_QTY", "TOTAL", "NETT"},
        .hasDueDate = true,
        .party = {u"KODES"_s, u"NAMAS"_s, u"supplier"_s},
        .lines = lines::materials(),
        .headerKeys = {number(), date(), due(), period(), "NO_PO", "KODES", "NAMAS", "ALAMAT", "KOTA",
                       "NOTES", value("TOTAL_QTY", "sumQty"), value("TOTAL", "sumTotal"),
                       value("NETT", "sumTotal"), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BHN", "NA_BHN", "SATUAN", "KET", "HARGA", "QTY", "TOTAL", flag(),
                     period()},
    };
    return k;
}

QCoro::Task<Rows> model_belibahan::cari_belibahan(QString cari)
{
    return rest::rows(u"cari_beli_bahan"_s, {{u"cari"_s, cari}});
}

QCoro::Task<Rows> model_belibahan::cari_belibahan_hut()
{
    return rest::rows(u"cari_beli_bahan_hut"_s, {{u"cari"_s, QString()}});
}
