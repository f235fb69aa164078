#pragma once
// Rows of the sales documents as the server stores and offers them.
#include "support/document_kinds.h"

// a goods line as the server stores it (the order's or the note's lines)
inline Row goodsLine(int id, const QString &code, const QJsonValue &harga, const QJsonValue &qty,
                     const QString &ket = QString())
{
    return Row{{"NO_ID", id},     {"KD_BRG", code}, {"NA_BRG", "Barang " + code},
               {"SATUAN", "pcs"}, {"KET", ket},     {"HARGA", harga},
               {"QTY", qty},      {"TOTAL", 0}};
}

// a line in the cart as an import or an opened document puts it there
inline void putLine(DocumentController *c, const Row &stored)
{
    c->lines()->append(c->lines()->fromStored(stored));
}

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
