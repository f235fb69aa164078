#pragma once
// Rows of the sales documents as the server stores and offers them.
#include "support/document_kinds.h"

// a goods row as the goods search offers it
inline Row goodsItem(int id, const QString &code, const QString &name, const QString &unit = "pcs")
{
    return Row{{"NO_ID", id}, {"KD_BRG", code}, {"NA_BRG", name}, {"SATUAN", unit}, {"NOTES", ""}};
}

// a sales header row as the registers and pickers list it
inline Row salesRow(const QString &number, const QString &date = QStringLiteral("2026-12-15"),
                    const QString &namac = QStringLiteral("Toko Maju & Sons"), double total = 150000)
{
    return Row{{"NO_ID", 1},
               {"NO_BUKTI", number},
               {"TGL", date},
               {"JTEMPO", date},
               {"KODEC", "C001"},
               {"NAMAC", namac},
               {"ALAMAT", "Jl. Ahmad Yani 12"},
               {"KOTA", "Surabaya"},
               {"NOTES", "kirim pagi"},
               {"TOTAL_QTY", 3.0},
               {"TOTAL", total},
               {"NETT", total},
               {"POSTED", 0}};
}
