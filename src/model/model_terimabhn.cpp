#include "model/model_terimabhn.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

const DocumentKind &model_terimabhn::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"TR"_s,
        .infix = u"BH-"_s,
        .headerTable = table,
        .detailTable = u"terimad"_s,
        .flag = u"TR"_s,
        .listEndpoint = u"tampil_terimabahan"_s,
        .deleteEndpoint = u"hapus_terimabhn"_s,
        .headerInsert = u"tambah_header_terimabahan"_s,
        .lineInsert = u"tambah_detail_terimabahan"_s,
        .headerUpdate = u"edit_header_terimabahan"_s,
        .headerFields = {"NOTES"},
        .lines = lines::materials(false),
        .headerKeys = {number(), date(), "NOTES", value("TOTAL_QTY", "sumQty"), period(), user(), flag()},
        .lineKeys = {rec(), number(), "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", period(), flag()},
        // the server's edit takes the quantity before the note
        .lineKeysOnUpdate = {rec(), number(), "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", period(), flag()},
    };
    return k;
}
