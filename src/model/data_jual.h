#pragma once
#include "model/data_line.h"

// A sale as one line of a receivable payment: the sale's id, number, notes
// and total, and the amount the payment pays against it.
class DataJual
{
public:
    std::optional<int> noid = std::nullopt;
    std::optional<QString> no_bukti = std::nullopt;
    std::optional<QString> notes = std::nullopt;
    double total = 0.0;
    double bayar = 0.0;

    DataJual() = default;
    DataJual(std::optional<int> noid, std::optional<QString> no_bukti, std::optional<QString> notes,
             double total, double bayar)
        : noid(noid), no_bukti(std::move(no_bukti)), notes(std::move(notes)), total(total), bayar(bayar)
    {
    }

    // From a sale row: NO_ID (an integer, or absent), NO_BUKTI and NOTES
    // (texts, or absent), TOTAL (a number or a text holding one; absent
    // fails); bayar 0. A value of the wrong kind throws RowFormatError.
    static DataJual fromJson(const Row &row);
};
