#include "model/data_jual.h"

#include <cmath>

using namespace Qt::StringLiterals;

DataJual DataJual::fromJson(const Row &row)
{
    DataJual d;
    d.noid = rowread::intField(row, u"NO_ID"_s);
    d.no_bukti = rowread::textField(row, u"NO_BUKTI"_s);
    d.notes = rowread::textField(row, u"NOTES"_s);
    const QJsonValue total = row.value(u"TOTAL"_s);
    const QString text = valueText(total);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // the total is read from its text, as a number or a text holding one
    if (!(total.isDouble() || total.isString()) || !ok || !std::isfinite(value))
        throw RowFormatError(u"Angka tidak valid di kolom TOTAL: %1"_s.arg(text));
    d.total = value;
    d.bayar = 0.0;
    return d;
}
