#include "model/model_pakaibhn.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_pakaibhn::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"PK"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"pakaid"_s,
        .flag = u"PK"_s,
        .listEndpoint = u"tampil_pakaibahan"_s,
        .deleteEndpoint = u"hapus_pakaibhn"_s,
        .headerInsert = u"tambah_header_pakaibahan"_s,
        .lineInsert = u"tambah_detail_pakaibahan"_s,
        .headerUpdate = u"edit_header_pakaibahan"_s,
        .headerFields = {"NOTES"},
        .lines = lines::materials(false),
        .headerKeys = {number(), date(), "NOTES", value("TOTAL_QTY", "sumQty"), period(), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", period(), flag()},
        // the server's edit takes the quantity before the note
        .lineKeysOnUpdate = {rec(), number(), "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", period(), flag()},
    };
    return k;
}
