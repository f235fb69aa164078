#pragma once
// What the sales screen tests share: plausible customers, goods and documents,
// and the three registers behind one face.
#include "purchasing_screens/screen_harness.h"
#include "sales/sales_fixture.h"
#include "view/document/row_picker.h"
#include "view/jual/data_jual_screen.h"
#include "view/so/data_so_screen.h"
#include "view/surat/data_surat_screen.h"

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

struct RegisterKind
{
    QString list;   // the endpoint that loads the register
    QString remove; // the endpoint that deletes
    QString title;
    QString amountKey;
};

inline RegisterKind registerKind(const QString &kind)
{
    if (kind == "so")
        return {"tampil_so", "hapus_so", "Sales Order", "TOTAL"};
    if (kind == "sj")
        return {"tampil_surat_jalan", "hapus_surat_jalan", "Surat Jalan", "TOTAL_QTY"};
    return {"tampil_jual", "hapus_jual", "Transaksi Penjualan", "NETT"};
}

inline DocumentRegisterScreen *openRegister(ScreenHarness &h, const QString &kind)
{
    DocumentRegisterScreen *s = nullptr;
    if (kind == "so")
        s = new DataSoScreen();
    else if (kind == "sj")
        s = new DataSuratScreen();
    else
        s = new DataJualScreen();
    h.push(s);
    return s;
}

inline void clickCard(DocumentRegisterScreen *s, int row, CardDelegate::Part part)
{
    const QRect item = s->list()->visualRect(s->model()->index(row));
    const CardDelegate::Geometry g = s->delegate()->geometry(item);
    const QPoint at = part == CardDelegate::Part::Edit     ? g.edit.center()
                      : part == CardDelegate::Part::Delete ? g.remove.center()
                                                           : g.columns[1].center();
    QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, at);
}

inline void tapLine(RowPicker *p, int row)
{
    QTest::mouseClick(p->list()->viewport(), Qt::LeftButton, {},
                      p->list()->visualRect(p->model()->index(row)).center());
}
