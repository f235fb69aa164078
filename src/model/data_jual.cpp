#include "model/data_jual.h"

using namespace Qt::StringLiterals;

DataJual DataJual::fromJson(const Row &row)
{
    DataJual d;
    d.noid = rowread::intField(row, u"NO_ID"_s);
    d.no_bukti = rowread::textField(row, u"NO_BUKTI"_s);
    d.notes = rowread::textField(row, u"NOTES"_s);
    // the total is a number or a text holding one, and never absent
    const std::optional<Money> total = rowread::amountField(row, u"TOTAL"_s);
    if (!total)
        throw RowFormatError(u"Angka tidak valid di kolom TOTAL: %1"_s.arg(valueText(row.value(u"TOTAL"_s))));
    d.total = total->toDouble();
    d.bayar = 0.0;
    return d;
}
