#pragma once
// The three sales kinds behind one face, so that behaviour they share is
// tested as one table over "so", "sj" and "jl".
#include "controller/jual_controller.h"
#include "controller/so_controller.h"
#include "controller/surat_controller.h"
#include "purchasing/purchasing_fixture.h"

inline KindUnderTest salesKind(const QString &name)
{
    KindUnderTest k;
    k.name = name;
    const QStringList lineKeys{"REC",   "NO_BUKTI", "KD_BRG", "NA_BRG", "SATUAN", "KET",
                               "HARGA", "QTY",      "TOTAL",  "FLAG",   "PER"};
    k.lineKeys = k.updateLineKeys = lineKeys;
    if (name == QLatin1String("so")) {
        auto *c = ctrl<SoController>();
        k.c = c;
        k.kind = &model_so::kind();
        k.listEndpoint = QStringLiteral("tampil_so");
        k.deleteEndpoint = QStringLiteral("hapus_so");
        k.initAdd = [c] { return c->initData_addSo(); };
        k.initEdit = [c](Row r) { return c->initData_editSo(std::move(r)); };
        k.save = [c] { return c->saveSo(); };
        k.edit = [c] { return c->editSo(); };
        k.remove = [c](QString n) { return c->deleteSo(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL",   "JTEMPO",    "PER",   "KODEC", "NAMAC", "ALAMAT",
                        "KOTA",     "NOTES", "TOTAL_QTY", "TOTAL", "NETT",  "USRNM", "FLAG"};
    } else if (name == QLatin1String("sj")) {
        auto *c = ctrl<SuratController>();
        k.c = c;
        k.kind = &model_surat::kind();
        k.listEndpoint = QStringLiteral("tampil_surat_jalan");
        k.deleteEndpoint = QStringLiteral("hapus_surat_jalan");
        k.initAdd = [c] { return c->initData_addSurat(); };
        k.initEdit = [c](Row r) { return c->initData_editSurat(std::move(r)); };
        k.save = [c] { return c->saveSurat(); };
        k.edit = [c] { return c->editSurat(); };
        k.remove = [c](QString n) { return c->deleteSurat(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL",   "JTEMPO",    "PER",   "NO_SO", "KODEC", "NAMAC", "ALAMAT",
                        "KOTA",     "NOTES", "TOTAL_QTY", "TOTAL", "NETT",  "USRNM", "FLAG"};
    } else {
        auto *c = ctrl<JualController>();
        k.c = c;
        k.kind = &model_jual::kind();
        k.listEndpoint = QStringLiteral("tampil_jual");
        k.deleteEndpoint = QStringLiteral("hapus_jual");
        k.initAdd = [c] { return c->initData_addJual(); };
        k.initEdit = [c](Row r) { return c->initData_editJual(std::move(r)); };
        k.save = [c] { return c->saveJual(); };
        k.edit = [c] { return c->editJual(); };
        k.remove = [c](QString n) { return c->deleteJual(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL",   "JTEMPO",    "PER",   "NO_SJ", "KODEC", "NAMAC", "ALAMAT",
                        "KOTA",     "NOTES", "TOTAL_QTY", "TOTAL", "NETT",  "USRNM", "FLAG"};
    }
    return k;
}

inline void addSalesKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("so") << "so";
    QTest::newRow("sj") << "sj";
    QTest::newRow("jl") << "jl";
}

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
