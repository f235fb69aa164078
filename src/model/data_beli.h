#pragma once
#include "model/data_line.h"

// A purchase settled by a payable payment line: the purchase's number, note
// and total, and the amount this payment pays against it.
class DataBeli
{
public:
    std::optional<int> noid = std::nullopt;
    std::optional<QString> no_bukti = std::nullopt; // sent as NO_BELI
    std::optional<QString> notes = std::nullopt;
    double total = 0.0;
    double bayar = 0.0;

    DataBeli() = default;
    DataBeli(std::optional<int> noid, std::optional<QString> no_bukti, std::optional<QString> notes,
             double total, double bayar)
        : noid(noid), no_bukti(std::move(no_bukti)), notes(std::move(notes)), total(total), bayar(bayar)
    {
    }

    // From a purchase row: NO_ID an integer, NO_BUKTI and NOTES texts (or
    // absent), TOTAL an amount (a number or a plain decimal text) and never absent; nothing paid
    // yet. A value of another kind throws RowFormatError.
    static DataBeli fromJson(const Row &row)
    {
        const std::optional<Money> total = rowread::amountField(row, QStringLiteral("TOTAL"));
        if (!total)
            throw RowFormatError(QStringLiteral("Kolom TOTAL kosong"));
        return {rowread::intField(row, QStringLiteral("NO_ID")),
                rowread::textField(row, QStringLiteral("NO_BUKTI")),
                rowread::textField(row, QStringLiteral("NOTES")), total->toDouble(), 0.0};
    }
};
