#pragma once
#include "model/data_line.h"

// A material line of a document.
class DataBhn
{
public:
    std::optional<int> noid;
    std::optional<QString> kd_bhn;
    std::optional<QString> na_bhn;
    std::optional<QString> satuan;
    std::optional<QString> ket;
    std::optional<double> harga;
    std::optional<double> qty;
    std::optional<double> stockr;
    std::optional<double> fisik;
    std::optional<double> total;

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
