#include "model/model_so.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_so::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"SO"_s,
        .infix = u"BRG-"_s,
        .headerTable = table,
        .detailTable = u"sod"_s,
        .flag = u"SO"_s,
        .listEndpoint = u"tampil_so"_s,
        .deleteEndpoint = u"hapus_so"_s,
        .headerInsert = u"tambah_header_so"_s,
        .lineInsert = u"tambah_detail_so"_s,
        .headerUpdate = u"edit_header_so"_s,
        .headerFields = {"KODEC", "NAMAC", "ALAMAT", "KOTA", "NOTES", "TOTAL_QTY", "TOTAL", "NETT"},
        .hasDueDate = true,
        .party = {u"KODEC"_s, u"NAMAC"_s, u"customer"_s},
        .lines = lines::goods(),
        // no discount or tax: the net amount is the total
        .headerKeys = {number(), date(), due(), period(), "KODEC", "NAMAC", "ALAMAT", "KOTA", "NOTES",
                       value("TOTAL_QTY", "sumQty"), value("TOTAL", "sumTotal"), value("NETT", "sumTotal"),
                       user(), flag()},
        .lineKeys = {rec(), number(), "KD_BRG", "NA_BRG", "SATUAN", "KET", "HARGA", "QTY", "TOTAL", flag(),
                     period()},
    };
    return k;
}

QCoro::Task<Rows> model_so::cari_so(QString cari)
{
    return rest::rows(u"cari_so"_s, {{u"cari"_s, cari}});
}
