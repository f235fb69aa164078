#include "model/line_schemas.h"

using namespace Qt::StringLiterals;

namespace lines {
LineSchema items(const QString &codeKey, const QString &nameKey, bool priced)
{
    using T = LineField::Type;
    LineSchema s;
    s.fields = {
        {.name = codeKey, .itemKey = codeKey},
        {.name = nameKey, .itemKey = nameKey},
        {.name = u"SATUAN"_s, .itemKey = u"SATUAN"_s},
        {.name = u"KET"_s, .itemKey = u"NOTES"_s},
        {.name = u"QTY"_s, .type = T::Quantity, .initial = 0.0},
    };
    s.sums = {{u"sumQty"_s, u"QTY"_s}};
    if (priced) {
        const int qty = int(s.fields.size()) - 1;
        s.fields.insert(qty, {.name = u"HARGA"_s, .type = T::Money, .initial = 0.0});
        s.fields.append({.name = u"TOTAL"_s, .type = T::Product, .left = qty, .right = qty + 1});
        s.sums.append({u"sumTotal"_s, u"TOTAL"_s});
    }
    return s;
}

LineSchema counted(const QString &codeKey, const QString &nameKey)
{
    using T = LineField::Type;
    LineSchema s;
    // code, name and unit as items() copies them; three numbers typed apart
    s.fields = items(codeKey, nameKey, false).fields.mid(0, 3);
    for (const QString &n : {u"QTY"_s, u"STOCKR"_s, u"FISIK"_s})
        s.fields << LineField{.name = n, .type = T::Quantity, .initial = 0.0};
    s.sums = {{u"sumQty"_s, u"QTY"_s}};
    return s;
}

LineSchema settled(const QString &numberKey)
{
    using T = LineField::Type;
    LineSchema s;
    s.fields = {
        {.name = numberKey, .readKey = u"NO_FAKTUR"_s, .itemKey = u"NO_BUKTI"_s},
        {.name = u"NOTES"_s, .readKey = u"URAIAN"_s, .itemKey = u"NOTES"_s},
        {.name = u"TOTAL"_s, .type = T::Money, .itemKey = u"TOTAL"_s},
        {.name = u"BAYAR"_s, .type = T::Money, .initial = 0.0},
    };
    s.sums = {{u"sumTotal"_s, u"TOTAL"_s}, {u"sumBayar"_s, u"BAYAR"_s}};
    return s;
}
} // namespace lines

namespace settlement {
DocumentKind kind(DocumentKind base, DocumentParty party, const QString &settledKey)
{
    using namespace keys;
    const QString codeKey = party.code;
    const QString nameKey = party.name;
    base.party = std::move(party);
    base.headerFields = {codeKey, nameKey, "ALAMAT", "KOTA", "NOTES", "BAYAR", "TOTAL"};
    base.lines = lines::settled(settledKey);
    base.headerKeys = {number(),
                       date(),
                       period(),
                       codeKey,
                       nameKey,
                       "ALAMAT",
                       "KOTA",
                       "NOTES",
                       value("BAYAR", "sumBayar"),
                       value("TOTAL", "sumTotal"),
                       flag(),
                       user()};
    base.lineKeys = {rec(), number(), settledKey, "NOTES", "TOTAL", "BAYAR", flag(), period()};
    return base;
}
} // namespace settlement
