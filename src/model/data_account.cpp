#include "model/data_account.h"

using namespace Qt::StringLiterals;

DataAccount DataAccount::fromJson(const Row &row)
{
    DataAccount d;
    d.id = rowread::intField(row, u"NO_ID"_s);
    d.acno = rowread::textField(row, u"ACNO"_s);
    d.nacno = rowread::textField(row, u"NAMA"_s);
    d.uraian = rowread::textField(row, u"URAIAN"_s).value_or(QString());
    d.debet = 0.0;
    d.kredit = 0.0;
    const QJsonValue j = row.value(u"JUMLAH"_s);
    if (j.isUndefined() || j.isNull())
        d.jumlah = 0.0;
    else if (j.isDouble())
        d.jumlah = j.toDouble();
    else
        throw RowFormatError(u"Kolom JUMLAH bukan angka"_s);
    return d;
}
