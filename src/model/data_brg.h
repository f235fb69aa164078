#pragma once
#include "model/data_line.h"

// A goods line of a document.
class DataBrg
{
public:
    std::optional<int> noid = std::nullopt;
    std::optional<QString> kd_brg = std::nullopt;
    std::optional<QString> na_brg = std::nullopt;
    std::optional<QString> satuan = std::nullopt;
    std::optional<QString> ket = std::nullopt;
    std::optional<double> harga = std::nullopt;
    std::optional<double> qty = std::nullopt;
    std::optional<double> stockr = std::nullopt;
    std::optional<double> fisik = std::nullopt;
    std::optional<double> total = std::nullopt;

    // NO_ID must be a number and the texts texts (else RowFormatError); amounts 0.
    static DataBrg fromJson(const Row &row)
    {
        DataBrg d;
        d.noid = rowread::intField(row, QStringLiteral("NO_ID"));
        d.kd_brg = rowread::textField(row, QStringLiteral("KD_BRG"));
        d.na_brg = rowread::textField(row, QStringLiteral("NA_BRG"));
        d.satuan = rowread::textField(row, QStringLiteral("SATUAN"));
        d.ket = rowread::textField(row, QStringLiteral("NOTES"));
        d.harga = d.qty = d.stockr = d.fisik = d.total = 0.0;
        return d;
    }
};
