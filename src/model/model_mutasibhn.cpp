#include "model/model_mutasibhn.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_mutasibhn::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"KA"_s,
        .infix = u"B-"_s,
        .headerTable = table,
        .detailTable = u"stockad"_s,
        .flag = u"KA"_s,
        .listEndpoint = u"tampil_mutasibhn"_s,
        .deleteEndpoint = u"hapus_mutasibhn"_s,
        .headerInsert = u"tambah_header_mutasibhn"_s,
        .lineInsert = u"tambah_detail_mutasibhn"_s,
        .headerUpdate = u"edit_header_mutasibhn"_s,
        .headerFields = {"NOTES"},
        .lines = lines::counted(u"KD_BHN"_s, u"NA_BHN"_s),
        .headerKeys = {number(), date(), "NOTES", value("TOTAL_QTY", "sumQty"), period(), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BHN", "NA_BHN", "QTY", "SATUAN", "STOCKR", "FISIK", period(),
                     flag()},
    };
    return k;
}
