// Print and export of the sales registers, read back from the files written.
#include "sales_fixture.h"
#include "support/print_recorder.h"
#include "support/readers.h"

#include <QDir>
#include <QJsonDocument>

using Answer = FakeServer::Answer;

class TestSalesOutput : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    static Rows documents()
    {
        Row first = salesRow("DOC-1", "2026-12-14T17:00:00.000Z", "Toko Maju & Sons", 15250.5);
        first["NOTES"] = "pertama";
        first["TOTAL_QTY"] = 5;
        first["POSTED"] = 1;
        first["USRNM"] = "budi";
        Row second = salesRow("DOC-2", "2026-12-15", "CV Ñusa + Jaya", 300);
        second["NOTES"] = QJsonValue();
        second["TOTAL_QTY"] = "2";
        second["TOTAL"] = "300";
        return {first, second};
    }
    static Rows lines()
    {
        Row first = goodsLine(1, "G1", 5000, 3);
        first["TOTAL"] = 15000;
        Row second = goodsLine(2, "G2", "125.25", "2");
        second["TOTAL"] = "250.5";
        return {first, second};
    }
    static QString cell(const QJsonObject &book, const QString &ref) { return readers::xlsxCell(book, ref); }
    static QStringList rowCells(const QJsonObject &book, int row, int n)
    {
        return readers::xlsxRow(book, row, n);
    }
    QString documentsFile(const QString &title)
    {
        return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx");
    }
    void loadRegister(KindUnderTest &k)
    {
        server->on(k.listEndpoint, Answer::rows(documents()));
        await(k.c->initData());
    }

private slots:
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
        server->on("select_detail", Answer::rows(lines()));
        printer.jobs = 0;
        services::setPrintService(&printer);
        freshRun();
    }
    void cleanup()
    {
        services::setPrintService(nullptr);
        delete server;
        server = nullptr;
    }

    void exportOfTheList_data() { kindRows(salesKinds()); }
    void exportOfTheList()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        await(k.c->proses_export());

        const QString title = "Laporan Order Penjualan (15122026 - 15122026)";
        const QJsonObject book = readers::xlsx(documentsFile(title));
        QVERIFY(!book.isEmpty());
        QCOMPARE(cell(book, "A1"), title);
        QCOMPARE(rowCells(book, 2, 8), (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan",
                                                    "Qty", "Total", "Status"}));
        QCOMPARE(rowCells(book, 3, 8), (QStringList{"15/12/2026", "DOC-1", "budi", "Toko Maju & Sons",
                                                    "pertama", "5", "15250.5", "Diterima"}));
        QCOMPARE(rowCells(book, 4, 8), (QStringList{"15/12/2026", "DOC-2", "", "CV Ñusa + Jaya", "", "2",
                                                    "300", "Belum Diterima"}));
        QCOMPARE(book.value("max_row").toInt(), 4);
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notifier().open, 0);
    }

    // one document with the lines of its own line table
    void exportOfOneDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lineTable");
        QTest::newRow("so") << "so"
                            << "sod";
        QTest::newRow("sj") << "sj"
                            << "suratd";
        QTest::newRow("jl") << "jl"
                            << "juald";
    }
    void exportOfOneDocument()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lineTable);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        k.c->setSelectedIndex(1);
        await(k.c->proses_export_detail());

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "DOC-2"}, {"kolom", "NO_BUKTI"}, {"tabel", lineTable}}));
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (DOC-2)"));
        QVERIFY(!book.isEmpty());
        QCOMPARE(rowCells(book, 3, 6),
                 (QStringList{"15/12/2026", "DOC-2", "", "CV Ñusa + Jaya", "", "Belum Diterima"}));
        QCOMPARE(rowCells(book, 4, 6),
                 (QStringList{"Kode Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal"}));
        QCOMPARE(rowCells(book, 5, 6), (QStringList{"G1", "Barang G1", "pcs", "3", "5000", "15000"}));
        QCOMPARE(rowCells(book, 6, 6), (QStringList{"G2", "Barang G2", "pcs", "2", "125.25", "250.5"}));
        QCOMPARE(rowCells(book, 7, 6), (QStringList{"", "", "Jumlah", "2", "Total", "300"}));
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notifier().open, 0);
    }

    // the invoice of the selected sale through the print seam
    void invoiceOfTheSelectedSale()
    {
        KindUnderTest k = kindUnderTest("jl");
        loadRegister(k);
        k.c->setSelectedIndex(0);
        server->on("select_detail", Answer::rows(Rows{Row{{"NO_ID", 1},
                                                          {"KD_BRG", "KP-01"},
                                                          {"NA_BRG", "Kopi Bubuk & Gula"},
                                                          {"SATUAN", "pak"},
                                                          {"KET", ""},
                                                          {"HARGA", 5000},
                                                          {"QTY", 3},
                                                          {"TOTAL", 15000}},
                                                      Row{{"NO_ID", 2},
                                                          {"KD_BRG", "TH-02"},
                                                          {"NA_BRG", "Teh Celup + Madu"},
                                                          {"SATUAN", "box"},
                                                          {"HARGA", "125.25"},
                                                          {"QTY", "2"},
                                                          {"TOTAL", "250.5"}}}));
        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        QCOMPARE(server->last("select_detail")->value("tabel"), QString("juald"));
        const QString text = readers::pdfText(printer.pdfPath);
        for (const char *expected :
             {"INVOICE ORDER PENJUALAN", "DOC-1", "15/12/2026", "Toko Maju & Sons", "pertama", "KP-01",
              "Kopi Bubuk & Gula", "Teh Celup + Madu", "15.000", "15.250"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(QString(expected) + " missing in:\n" + text));
        QVERIFY(!text.contains("null"));
    }

    void noSelectionNoOutput()
    {
        KindUnderTest k = kindUnderTest("sj");
        loadRegister(k);
        server->clearRequests();
        await(k.c->proses_export_detail());
        QCOMPARE(notifier().lastToast().title, QString("Silahkan pilih 1 invoice untuk di download !"));
        await(k.c->proses_print());
        QCOMPARE(notifier().lastToast().message, QString("Silahkan pilih satu transaksi untuk di cetak !"));
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(printer.jobs, 0);
        server->on(k.listEndpoint, Answer::rows(Rows{}));
        await(k.c->select_data());
        await(k.c->proses_export());
        QCOMPARE(notifier().lastToast().title, QString("Tidak ada data untuk di export"));
        QCOMPARE(notifier().shows, 0);
    }
};

PEMBELIAN_TEST_MAIN(TestSalesOutput)
#include "test_sales_output.moc"
