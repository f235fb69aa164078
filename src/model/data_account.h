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
    std::optional<double> debet = std::nullopt;
    std::optional<double> kredit = std::nullopt;
    std::optional<double> jumlah = std::nullopt;

    // From an account row: NO_ID, ACNO, NAMA (into nacno), URAIAN ("" when
    // missing) and JUMLAH (0 when missing); debet and kredit start at 0.
    // A value of the wrong kind throws RowFormatError.
    static DataAccount fromJson(const Row &row);
};
