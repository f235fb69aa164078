#include "model/model_mutasibrg.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_mutasibrg::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"KA"_s,
        .infix = u"B-"_s,
        .headerTable = table,
        .detailTable = u"stockbd"_s,
        .flag = u"KA"_s,
        .listEndpoint = u"tampil_mutasibrg"_s,
        .deleteEndpoint = u"hapus_mutasibrg"_s,
        .headerInsert = u"tambah_header_mutasibrg"_s,
        .lineInsert = u"tambah_detail_mutasibrg"_s,
        .headerUpdate = u"edit_header_mutasibrg"_s,
        .headerFields = {"NOTES"},
        .lines = lines::counted(u"KD_BRG"_s, u"NA_BRG"_s),
        .headerKeys = {number(), date(), "NOTES", value("TOTAL_QTY", "sumQty"), period(), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BRG", "NA_BRG", "QTY", "SATUAN", "STOCKR", "FISIK", period(),
                     flag()},
    };
    return k;
}
