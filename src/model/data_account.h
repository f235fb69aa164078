#pragma once
#include "model/data_line.h"

// An account line of a journal entry or of a cash or bank document.
class DataAccount
{
public:
    std::optional<int> id = std::nullopt;
    std::optional<QString> acno = std::nullopt;
    std::optional<QString> nacno = std::nullopt;
    std::optional<QString> uraian = std::nullopt;
    std::optional<Money> debet = std::nullopt;
    std::optional<Money> kredit = std::nullopt;
    std::optional<Money> jumlah = std::nullopt;

    // From an account row: NO_ID, ACNO, NAMA (into nacno), URAIAN ("" when
    // missing) and JUMLAH (a JSON number, to the sen; 0 when missing); debet
    // and kredit start at 0. A value of the wrong kind, or an amount past what
    // an amount holds, throws RowFormatError.
    static DataAccount fromJson(const Row &row);
};
