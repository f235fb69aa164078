#pragma once
#include "model/data_line.h"

// An account line of a journal entry or of a cash or bank document.
class DataAccount
{
public:
    std::optional<int> id;
    std::optional<QString> acno;
    std::optional<QString> nacno;
    std::optional<QString> uraian;
    std::optional<double> debet;
    std::optional<double> kredit;
    std::optional<double> jumlah;

    // From an account row: NO_ID, ACNO, NAMA (into nacno), URAIAN ("" when
    // missing) and JUMLAH (0 when missing); debet and kredit start at 0.
    // A value of the wrong kind throws RowFormatError.
    static DataAccount fromJson(const Row &row);
};
