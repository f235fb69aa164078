#include "model/model_memo.h"
#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

namespace {
// An account picked from the chart (its NAMA becomes the line's NACNO), then
// a debit and a credit amount, both 0 on a new line.
LineSchema accountLines()
{
    using T = LineField::Type;
    LineSchema s;
    s.fields = {
        {.name = u"ACNO"_s, .itemKey = u"ACNO"_s},
        {.name = u"NACNO"_s, .itemKey = u"NAMA"_s},
        {.name = u"URAIAN"_s, .itemKey = u"URAIAN"_s},
        {.name = u"DEBET"_s, .type = T::Money, .initial = 0.0},
        {.name = u"KREDIT"_s, .type = T::Money, .initial = 0.0},
    };
    s.sums = {{u"sumDebet"_s, u"DEBET"_s}, {u"sumKredit"_s, u"KREDIT"_s}};
    return s;
}
} // namespace

const DocumentKind &model_memo::kind()
{
    using namespace keys;
    static const DocumentKind k{
        .prefix = u"MEMO"_s,
        .infix = u"B-"_s,
        .headerTable = table,
        .detailTable = u"memod"_s,
        .flag = u"M"_s,
        .listEndpoint = u"tampil_memo"_s,
        .deleteEndpoint = u"hapus_memo"_s,
        .headerInsert = u"tambah_header_memo"_s,
        .lineInsert = u"tambah_detail_memo"_s,
        .headerUpdate = u"edit_header_memo"_s,
        .headerFields = {"KET"},
        .lines = accountLines(),
        .headerKeys = {number(), date(), "KET", value("DEBET", "sumDebet"), value("KREDIT", "sumKredit"),
                       period(), user(), flag()},
        .lineKeys = {rec(), number(), period(), "ACNO", "NACNO", "URAIAN", "DEBET", "KREDIT", flag()},
    };
    return k;
}
