#pragma once
#include "model/document_kind.h"

// The shapes of document lines that several kinds share.
namespace lines {
// Item lines (materials or goods): code, name, unit and note copied from the
// picked item (its NOTES becomes the line's KET), then the quantity and, when
// priced, the price and the line total HARGA x QTY.
// Sums: sumQty over QTY and, when priced, sumTotal over TOTAL.
LineSchema items(const QString &codeKey, const QString &nameKey, bool priced);
inline LineSchema materials(bool priced = true)
{
    return items(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"), priced);
}
inline LineSchema goods(bool priced = true)
{
    return items(QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"), priced);
}
// Stock count lines (materials or goods): code, name and unit copied from the
// picked item, then the quantity, the recorded stock (STOCKR) and the counted
// stock (FISIK), each typed apart and 0 on a new line. Sum: sumQty over QTY.
LineSchema counted(const QString &codeKey, const QString &nameKey);
// Payment lines, one per document settled (a purchase, a sale): its number
// (sent under numberKey, stored back as NO_FAKTUR), its note (stored back as
// URAIAN) and its total copied from the picked document, then the amount
// paid, 0 until typed. Sums: sumTotal over TOTAL, sumBayar over BAYAR.
LineSchema settled(const QString &numberKey);
} // namespace lines

// Payment documents: a header naming the party, one settled() line per
// document the payment settles.
namespace settlement {
// base holds the kind's number, tables, flag and endpoints; this adds the
// party and the header texts (its code and name, address, town, notes and the
// stored amounts BAYAR and TOTAL, filled when a payment is opened), the lines
// sent under settledKey, and both posts' keys in the order the payment
// endpoints take them: the header sends the two sums as BAYAR and TOTAL.
DocumentKind kind(DocumentKind base, DocumentParty party, const QString &settledKey);
} // namespace settlement

// Key lists written the way the descriptors read best.
namespace keys {
using From = FormKey::From;
inline FormKey number(const char *key = "NO_BUKTI")
{
    return {QString::fromLatin1(key), From::Number};
}
inline FormKey date(const char *key = "TGL")
{
    return {QString::fromLatin1(key), From::Date};
}
inline FormKey due(const char *key = "JTEMPO")
{
    return {QString::fromLatin1(key), From::DueDate};
}
inline FormKey period(const char *key = "PER")
{
    return {QString::fromLatin1(key), From::Period};
}
inline FormKey flag(const char *key = "FLAG")
{
    return {QString::fromLatin1(key), From::Flag};
}
inline FormKey user(const char *key = "USRNM")
{
    return {QString::fromLatin1(key), From::User};
}
inline FormKey rec(const char *key = "REC")
{
    return {QString::fromLatin1(key), From::Rec};
}
// a key sent with the value of another name (a sum, or a field named apart)
inline FormKey value(const char *key, const char *name)
{
    return {QString::fromLatin1(key), From::Value, QString::fromLatin1(name)};
}
} // namespace keys
