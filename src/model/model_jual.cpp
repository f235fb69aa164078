#include "model/model_jual.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_jual::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"JL"_s,
        .infix = u"BR-"_s,
        .headerTable = table,
        .detailTable = u"juald"_s,
        .flag = u"JL"_s,
        .listEndpoint = u"tampil_jual"_s,
        .deleteEndpoint = u"hapus_jual"_s,
        .headerInsert = u"tambah_header_jual"_s,
        .lineInsert = u"tambah_detail_jual"_s,
        .headerUpdate = u"edit_header_jual"_s,
        .headerFields = {"NO_SJ", "KODEC", "NAMAC", "ALAMAT", "KOTA", "NOTES", "TOTAL_QTY", "TOTAL", "NETT"},
        .hasDueDate = true,
        .party = {u"KODEC"_s, u"NAMAC"_s, u"customer"_s},
        .lines = lines::goods(),
        // no discount or tax: the net amount the register shows is the total
        .headerKeys = {number(), date(), due(), period(), "NO_SJ", "KODEC", "NAMAC", "ALAMAT", "KOTA",
                       "NOTES", value("TOTAL_QTY", "sumQty"), value("TOTAL", "sumTotal"),
                       value("NETT", "sumTotal"), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BRG", "NA_BRG", "SATUAN", "KET", "HARGA", "QTY", "TOTAL", flag(),
                     period()},
    };
    return k;
}

QCoro::Task<Rows> model_jual::cari_jual(QString cari)
{
    return rest::rows(u"cari_jual"_s, {{u"cari"_s, cari}});
}

QCoro::Task<Rows> model_jual::cari_jual_piu()
{
    return rest::rows(u"cari_jual_piu"_s, {{u"cari"_s, QString()}});
}
