#include "model/model_surat.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_surat::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"SJ"_s,
        .infix = u"BR-"_s,
        .headerTable = table,
        .detailTable = u"suratd"_s,
        .flag = u"SJ"_s,
        .listEndpoint = u"tampil_surat_jalan"_s,
        .deleteEndpoint = u"hapus_surat_jalan"_s,
        .headerInsert = u"tambah_header_surat_jalan"_s,
        .lineInsert = u"tambah_detail_surat_jalan"_s,
        // the server's edit endpoints have no "_jalan"
        .headerUpdate = u"edit_header_surat"_s,
        .lineInsertOnUpdate = u"tambah_detail_surat"_s,
        .headerFields = {"NO_SO", "KODEC", "NAMAC", "ALAMAT", "KOTA", "NOTES", "TOTAL_QTY", "TOTAL", "NETT"},
        .hasDueDate = true,
        .party = {u"KODEC"_s, u"NAMAC"_s, u"customer"_s},
        .lines = lines::goods(),
        .headerKeys = {number(), date(), due(), period(), "NO_SO", "KODEC", "NAMAC", "ALAMAT", "KOTA",
                       "NOTES", value("TOTAL_QTY", "sumQty"), value("TOTAL", "sumTotal"),
                       value("NETT", "sumTotal"), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BRG", "NA_BRG", "SATUAN", "KET", "HARGA", "QTY", "TOTAL", flag(),
                     period()},
    };
    return k;
}

QCoro::Task<Rows> model_surat::cari_surat(QString cari)
{
    return rest::rows(u"cari_surat_jalan"_s, {{u"cari"_s, cari}});
}
