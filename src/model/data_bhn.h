#pragma once
#include "model/data_line.h"

// A material line of a document.
class DataBhn
{
public:
    std::optional<int> noid = std::nullopt;
    std::optional<QString> kd_bhn = std::nullopt;
    std::optional<QString> na_bhn = std::nullopt;
    std::optional<QString> satuan = std::nullopt;
    std::optional<QString> ket = std::nullopt;
    std::optional<double> harga = std::nullopt;
    std::optional<double> qty = std::nullopt;
    std::optional<double> stockr = std::nullopt;
    std::optional<double> fisik = std::nullopt;
    std::optional<double> total = std::nullopt;

    // NO_ID must be a number and the texts texts (else RowFormatError); amounts 0.
    static DataBhn fromJson(const Row &row)
    {
        DataBhn d;
        d.noid = rowread::intField(row, QStringLiteral("NO_ID"));
        d.kd_bhn = rowread::textField(row, QStringLiteral("KD_BHN"));
        d.na_bhn = rowread::textField(row, QStringLiteral("NA_BHN"));
        d.satuan = rowread::textField(row, QStringLiteral("SATUAN"));
        d.ket = rowread::textField(row, QStringLiteral("NOTES"));
        d.harga = d.qty = d.stockr = d.fisik = d.total = 0.0;
        return d;
    }
};
