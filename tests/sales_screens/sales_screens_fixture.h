#pragma once
// What the sales screen tests share: plausible customers, goods and documents.
#include "sales/sales_fixture.h"
#include "support/register_kinds.h"

#include <QListView>

inline Rows customers()
{
    return {Row{{"NO_ID", 7},
                {"KODEC", "C007"},
                {"NAMAC", "Toko Maju & Sons"},
                {"KOTA", "Surabaya"},
                {"ALAMAT", "Jl. Ahmad Yani 12"}},
            Row{{"NO_ID", 8},
                {"KODEC", "C008"},
                {"NAMAC", "CV Ñusa + Jaya"},
                {"KOTA", "Malang"},
                {"ALAMAT", "Jl. Ijen 3"}},
            Row{{"NO_ID", 9},
                {"KODEC", "C009"},
                {"NAMAC", "PT Sinar Jaya Abadi"},
                {"KOTA", "Sidoarjo"},
                {"ALAMAT", "Jl. Raya Gedangan 88"}}};
}

inline Rows goods()
{
    return {goodsItem(1, "KP-01", "Kopi Bubuk & Gula", "pak"),
            goodsItem(2, "KP-02", "Kopi Arabika Gayo", "pak"),
            goodsItem(3, "TH-01", "Teh Celup + Madu", "box"), goodsItem(4, "GL-01", "Gula Aren Cair", "btl")};
}
