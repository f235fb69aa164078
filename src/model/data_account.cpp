#include "model/data_account.h"

using namespace Qt::StringLiterals;

DataAccount DataAccount::fromJson(const Row &row)
{
    DataAccount d;
    d.id = rowread::intField(row, u"NO_ID"_s);
    d.acno = rowread::textField(row, u"ACNO"_s);
    d.nacno = rowread::textField(row, u"NAMA"_s);
    d.uraian = rowread::textField(row, u"URAIAN"_s).value_or(QString());
    d.debet = Money();
    d.kredit = Money();
    const QJsonValue j = row.value(u"JUMLAH"_s);
    if (j.isUndefined() || j.isNull())
        d.jumlah = Money();
    else if (!j.isDouble())
        throw RowFormatError(u"Kolom JUMLAH bukan angka"_s);
    else if (!(d.jumlah = Money::fromDouble(j.toDouble())))
        throw RowFormatError(u"Angka tidak valid di kolom JUMLAH: %1"_s.arg(valueText(j)));
    return d;
}
