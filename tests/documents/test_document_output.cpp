// Print and export of the registers and documents of every item and journal
// kind, read back from the files written.
#include "sales/sales_fixture.h"
#include "support/document_kinds.h"
#include "support/print_recorder.h"
#include "support/readers.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

using Answer = FakeServer::Answer;
using Cells = QList<QStringList>;

class TestDocumentOutput : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    // register rows as the server sends them: supplier documents name the
    // supplier, sales the customer, journals carry a description and two
    // totals, stock documents a note and a total quantity
    static QJsonArray documents(const KindUnderTest &k)
    {
        if (salesKinds().contains(k.name)) {
            Row first = salesRow("DOC-1", "2026-12-14T17:00:00.000Z", "Toko Maju & Sons", 15250.5);
            first["NOTES"] = "pertama";
            first["TOTAL_QTY"] = 5;
            first["POSTED"] = 1;
            first["USRNM"] = "budi";
            Row second = salesRow("DOC-2", "2026-12-15", "CV Ñusa + Jaya", 300);
            second["NOTES"] = QJsonValue();
            second["TOTAL_QTY"] = "2";
            second["TOTAL"] = "300";
            return {first.toJsonObject(), second.toJsonObject()};
        }
        if (k.isMemo())
            return {QJsonObject{{"NO_BUKTI", "DOC-1"},
                                {"TGL", "2026-12-14T17:00:00.000Z"},
                                {"KET", "pertama"},
                                {"DEBET", 15250.5},
                                {"KREDIT", "15250.5"},
                                {"POSTED", 1},
                                {"USRNM", "budi"}},
                    QJsonObject{{"NO_BUKTI", "DOC-2"},
                                {"TGL", "2026-12-15"},
                                {"KET", QJsonValue()},
                                {"DEBET", "300"},
                                {"KREDIT", 300},
                                {"POSTED", 0}}};
        if (journalKinds().contains(k.name))
            return {QJsonObject{{"NO_BUKTI", "DOC-1"},
                                {"TGL", "2026-12-14T17:00:00.000Z"},
                                {"NOTES", "pertama"},
                                {"TOTAL_QTY", 5},
                                {"POSTED", 1},
                                {"USRNM", "budi"}},
                    QJsonObject{{"NO_BUKTI", "DOC-2"},
                                {"TGL", "2026-12-15"},
                                {"NOTES", QJsonValue()},
                                {"TOTAL_QTY", "2.5"},
                                {"POSTED", 0}}};
        return {
            QJsonObject{{"NO_BUKTI", "DOC-1"},
                        {"TGL", "2026-12-14T17:00:00.000Z"},
                        {"NAMAS", "Toko Maju"},
                        {"NOTES", "pertama"},
                        {"TOTAL_QTY", 5},
                        {"TOTAL", 15250.5},
                        {"POSTED", 1},
                        {"USRNM", "budi"}},
            QJsonObject{{"NO_BUKTI", "DOC-2"},
                        {"TGL", "2026-12-15"},
                        {"NAMAS", "CV Jaya"},
                        {"NOTES", QJsonValue()},
                        {"TOTAL_QTY", "2"},
                        {"TOTAL", "300"},
                        {"POSTED", 0}},
            QJsonObject{{"NO_BUKTI", "DOC-3"}, {"TGL", "2026-12-15"}, {"TOTAL_QTY", 1}, {"POSTED", "1"}},
        };
    }
    static QJsonArray lines(const KindUnderTest &k)
    {
        if (salesKinds().contains(k.name))
            return {QJsonObject{{"NO_ID", 1},
                                {"KD_BRG", "KP-01"},
                                {"NA_BRG", "Kopi Bubuk & Gula"},
                                {"SATUAN", "pak"},
                                {"KET", ""},
                                {"HARGA", 5000},
                                {"QTY", 3},
                                {"TOTAL", 15000}},
                    QJsonObject{{"NO_ID", 2},
                                {"KD_BRG", "TH-02"},
                                {"NA_BRG", "Teh Celup + Madu"},
                                {"SATUAN", "box"},
                                {"HARGA", "125.25"},
                                {"QTY", "2"},
                                {"TOTAL", "250.5"}}};
        if (k.isMemo())
            return {QJsonObject{{"NO_ID", 1},
                                {"ACNO", "1101"},
                                {"NACNO", "Kas"},
                                {"URAIAN", "kas kecil"},
                                {"DEBET", 15250.5},
                                {"KREDIT", 0}},
                    QJsonObject{{"NO_ID", 2},
                                {"ACNO", "4101"},
                                {"NACNO", "Penjualan"},
                                {"URAIAN", QJsonValue()},
                                {"DEBET", "0"},
                                {"KREDIT", "15250.5"}}};
        const QString code = k.isGoods() ? "KD_BRG" : "KD_BHN";
        const QString name = k.isGoods() ? "NA_BRG" : "NA_BHN";
        QJsonObject a{{"NO_ID", 1}, {code, "B1"}, {name, "Besi"}, {"SATUAN", "KG"}, {"QTY", 3}};
        QJsonObject b{{"NO_ID", 2}, {code, "B2"}, {name, "Baut"}, {"SATUAN", "PCS"}, {"QTY", "2"}};
        if (purchasingKinds().contains(k.name)) {
            a.insert("HARGA", 5000);
            a.insert("TOTAL", 15000);
            b.insert("HARGA", "125.25");
            b.insert("TOTAL", "250.5");
        } else if (k.isUse()) {
            a.insert("KET", "potong");
            b.insert("KET", QJsonValue());
        } else {
            a.insert("STOCKR", 10);
            a.insert("FISIK", 13);
            b.insert("STOCKR", "4");
            b.insert("FISIK", QJsonValue());
        }
        return {a, b};
    }
    static QStringList rowCells(const QJsonObject &book, int row, int n = 6)
    {
        return readers::xlsxRow(book, row, n);
    }
    static QString documentsFile(const QString &title)
    {
        return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx");
    }
    KindUnderTest loadRegister(const QString &kind)
    {
        KindUnderTest k = kindUnderTest(kind);
        server->on(k.listEndpoint, Answer::rows(documents(k)));
        server->on("select_detail", Answer::rows(lines(k)));
        await(k.c->initData());
        return k;
    }
    static QStringList itemKinds() { return purchasingKinds() + salesKinds() + journalKinds(); }

private slots:
    void init() { server = startScriptedRun(this, QString(), &printer); }
    void cleanup() { endScriptedRun(server); }

    // rows 3 and 4 of the sheet; extra: further cells as "ref=value"
    void exportOfTheList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Cells>("rows");
        QTest::addColumn<QStringList>("extra");
        const QStringList doc3{"B5=DOC-3", "H5=Diterima"};
        for (const QString kind : {"po", "bl"})
            QTest::newRow(qPrintable(kind))
                << kind
                << Cells{{"15/12/2026", "DOC-1", "budi", "Toko Maju", "pertama", "5", "15250.5", "Diterima"},
                         {"15/12/2026", "DOC-2", "", "CV Jaya", "", "2", "300", "Belum Diterima"}}
                << doc3;
        // a receipt has no supplier and no money
        QTest::newRow("tr") << "tr"
                            << Cells{{"15/12/2026", "DOC-1", "budi", "", "pertama", "5", "", "Diterima"},
                                     {"15/12/2026", "DOC-2", "", "", "", "2", "", "Belum Diterima"}}
                            << doc3;
        for (const QString &kind : salesKinds())
            QTest::newRow(qPrintable(kind))
                << kind
                << Cells{{"15/12/2026", "DOC-1", "budi", "Toko Maju & Sons", "pertama", "5", "15250.5",
                          "Diterima"},
                         {"15/12/2026", "DOC-2", "", "CV Ñusa + Jaya", "", "2", "300", "Belum Diterima"}}
                << QStringList();
        // a journal's total is its debit; a stock document's is its quantity
        QTest::newRow("memo") << "memo"
                              << Cells{{"15/12/2026", "DOC-1", "budi", "", "pertama", "", "15250.5",
                                        "Diterima"},
                                       {"15/12/2026", "DOC-2", "", "", "", "", "300", "Belum Diterima"}}
                              << QStringList();
        for (const QString kind : {"ka", "kb", "pk"})
            QTest::newRow(qPrintable(kind))
                << kind
                << Cells{{"15/12/2026", "DOC-1", "budi", "", "pertama", "5", "", "Diterima"},
                         {"15/12/2026", "DOC-2", "", "", "", "2.5", "", "Belum Diterima"}}
                << QStringList();
    }
    void exportOfTheList()
    {
        QFETCH(QString, kind);
        QFETCH(Cells, rows);
        QFETCH(QStringList, extra);
        KindUnderTest k = loadRegister(kind);
        await(k.c->proses_export());

        const QString title = "Laporan Order Penjualan (15122026 - 15122026)";
        const QJsonObject book = readers::xlsx(documentsFile(title));
        QVERIFY(!book.isEmpty());
        QCOMPARE(readers::xlsxCell(book, "A1"), title);
        QCOMPARE(rowCells(book, 2, 8), (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan",
                                                    "Qty", "Total", "Status"}));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rowCells(book, 3 + i, 8), rows.at(i));
        for (const QString &e : extra)
            QCOMPARE(readers::xlsxCell(book, e.section('=', 0, 0)), e.section('=', 1));
        QCOMPARE(book.value("max_row").toInt(), 4 + int(!extra.isEmpty()));
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(TestEnv::get().opener.opened.last(), documentsFile(title));
        QCOMPARE(notifier().open, 0);
    }

    // the selected document's header, then its lines and their footer
    void exportOfOneDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<Cells>("lines");
        const QStringList doc1{"15/12/2026", "DOC-1", "budi", "Toko Maju", "pertama", "Diterima"};
        const Cells priced{{"B1", "Besi", "KG", "3", "5000", "15000"},
                           {"B2", "Baut", "PCS", "2", "125.25", "250.5"},
                           {"", "", "Jumlah", "5", "Total", "15250.5"}};
        QTest::newRow("po") << "po" << 0 << doc1 << priced;
        QTest::newRow("bl") << "bl" << 0 << doc1 << priced;
        const QStringList unnamed{"15/12/2026", "DOC-1", "budi", "", "pertama", "Diterima"};
        const Cells stock{{"B1", "Besi", "KG", "3", "", ""},
                          {"B2", "Baut", "PCS", "2", "", ""},
                          {"", "", "Jumlah", "5", "Total", ""}};
        QTest::newRow("tr") << "tr" << 0 << unnamed << stock;
        const QStringList doc2{"15/12/2026", "DOC-2", "", "CV Ñusa + Jaya", "", "Belum Diterima"};
        const Cells goods{{"KP-01", "Kopi Bubuk & Gula", "pak", "3", "5000", "15000"},
                          {"TH-02", "Teh Celup + Madu", "box", "2", "125.25", "250.5"},
                          {"", "", "Jumlah", "2", "Total", "300"}};
        QTest::newRow("so") << "so" << 1 << doc2 << goods;
        QTest::newRow("sj") << "sj" << 1 << doc2 << goods;
        QTest::newRow("jl") << "jl" << 1 << doc2 << goods;
        QTest::newRow("memo") << "memo" << 0 << unnamed
                              << Cells{{"1101", "Kas", "kas kecil", "", "15250.5", "0"},
                                       {"4101", "Penjualan", "", "", "0", "15250.5"},
                                       {"", "", "Jumlah", "15250.5", "Total", "15250.5"}};
        QTest::newRow("ka") << "ka" << 0 << unnamed << stock;
        QTest::newRow("kb") << "kb" << 0 << unnamed << stock;
        QTest::newRow("pk") << "pk" << 0 << unnamed << stock;
    }
    void exportOfOneDocument()
    {
        QFETCH(QString, kind);
        QFETCH(int, selected);
        QFETCH(QStringList, header);
        QFETCH(Cells, lines);
        KindUnderTest k = loadRegister(kind);
        k.c->setSelectedIndex(selected);
        await(k.c->proses_export_detail());

        // the lines come from the document's own line table
        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", header.at(1)}, {"kolom", "NO_BUKTI"}, {"tabel", k.detailTable}}));
        const QJsonObject book =
            readers::xlsx(documentsFile("Invoice Order Penjualan (" + header.at(1) + ")"));
        QVERIFY(!book.isEmpty());
        QCOMPARE(rowCells(book, 2),
                 (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan", "Status"}));
        QCOMPARE(rowCells(book, 3), header);
        QCOMPARE(rowCells(book, 4),
                 (QStringList{"Kode Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal"}));
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(rowCells(book, 5 + i), lines.at(i));
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notifier().open, 0);
    }

    void documentWithoutLinesPutsFooterUnderHeadings()
    {
        KindUnderTest k = loadRegister("po");
        server->on("select_detail", Answer::rows(QJsonArray{}));
        k.c->setSelectedIndex(1);
        await(k.c->proses_export_detail());
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (DOC-2)"));
        QCOMPARE(rowCells(book, 5), (QStringList{"", "", "Jumlah", "2", "Total", "300"}));
    }

    // the invoice of the selected document through the print seam: texts it
    // shows and texts it must not
    void invoiceCarriesTheDocumentsValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        const QStringList purchase{
            "INVOICE ORDER PENJUALAN", "DOC-1", "15/12/2026", "pertama", "B1", "Besi", "Baut", "PCS"};
        QTest::newRow("po") << "po" << 0 << purchase + QStringList{"Toko Maju", "15.000"}
                            << QStringList{"null"};
        QTest::newRow("bl") << "bl" << 0 << purchase + QStringList{"Toko Maju", "15.000"}
                            << QStringList{"null"};
        QTest::newRow("tr") << "tr" << 0 << purchase << QStringList{"null", "Toko Maju", "15.000"};
        QTest::newRow("jl") << "jl" << 0
                            << QStringList{"INVOICE ORDER PENJUALAN",
                                           "DOC-1",
                                           "15/12/2026",
                                           "Toko Maju & Sons",
                                           "pertama",
                                           "KP-01",
                                           "Kopi Bubuk & Gula",
                                           "Teh Celup + Madu",
                                           "15.000",
                                           "15.250"}
                            << QStringList{"null"};
        // a line's description stands in the narrow unit column and may wrap
        QTest::newRow("memo") << "memo" << 1
                              << QStringList{"INVOICE ORDER PENJUALAN",
                                             "DOC-2",
                                             "15/12/2026",
                                             "1101",
                                             "Kas",
                                             "kecil",
                                             "Penjualan",
                                             "Rp 15.250,50",
                                             "Rp 300"}
                              << QStringList{"null"};
        const QStringList stock{
            "INVOICE ORDER PENJUALAN", "DOC-2", "15/12/2026", "B1", "Besi", "Baut", "PCS"};
        QTest::newRow("ka") << "ka" << 1 << stock << QStringList{"null"};
        QTest::newRow("kb") << "kb" << 1 << stock << QStringList{"null"};
        QTest::newRow("pk") << "pk" << 1 << stock << QStringList{"null"};
    }
    void invoiceCarriesTheDocumentsValues()
    {
        QFETCH(QString, kind);
        QFETCH(int, selected);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        KindUnderTest k = loadRegister(kind);
        k.c->setSelectedIndex(selected);
        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        QCOMPARE(server->last("select_detail")->value("tabel"), k.detailTable);
        const QString text = readers::pdfText(printer.pdfPath);
        for (const QString &e : shown)
            QVERIFY2(text.contains(e), qPrintable(e + " missing in:\n" + text));
        for (const QString &e : hidden)
            QVERIFY2(!text.contains(e), qPrintable(e + " shown in:\n" + text));
    }

    void noSelectionMeansNoOutput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selectThenRemove");
        for (const QString &kind : itemKinds())
            QTest::newRow(qPrintable(kind + " nothing tapped")) << kind << false;
        QTest::newRow("tr tapped row removed by reload") << "tr" << true;
    }
    void noSelectionMeansNoOutput()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selectThenRemove);
        KindUnderTest k = loadRegister(kind);
        if (selectThenRemove) {
            k.c->setSelectedIndex(2);
            server->on(k.listEndpoint, Answer::rows(QJsonArray{documents(k).at(0)}));
            await(k.c->select_data());
        }
        server->clearRequests();
        notifier().clear();
        await(k.c->proses_export_detail());
        QCOMPARE(notifier().lastToast().title, QString("Silahkan pilih 1 invoice untuk di download !"));
        await(k.c->proses_print());
        QCOMPARE(notifier().lastToast().title, QString("Peringatan"));
        QCOMPARE(notifier().lastToast().message, QString("Silahkan pilih satu transaksi untuk di cetak !"));
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(printer.jobs, 0);
        // an empty register exports nothing
        server->on(k.listEndpoint, Answer::rows(QJsonArray{}));
        await(k.c->select_data());
        const int opened = TestEnv::get().opener.opened.size();
        await(k.c->proses_export());
        QCOMPARE(notifier().lastToast().title, QString("Tidak ada data untuk di export"));
        QCOMPARE(TestEnv::get().opener.opened.size(), opened);
        QCOMPARE(notifier().shows, 0);
    }

    // a register never loaded exports nothing either
    void unloadedListIsNotExported()
    {
        KindUnderTest k = kindUnderTest("bl");
        await(k.c->initData());
        await(k.c->proses_export());
        QCOMPARE(notifier().lastToast().title, QString("Tidak ada data untuk di export"));
        QCOMPARE(notifier().shows, 0);
        QVERIFY(TestEnv::get().opener.opened.isEmpty() ||
                !TestEnv::get().opener.opened.last().contains("Laporan Order Penjualan"));
    }

    void failedLineRequestReportsAndWritesNothing()
    {
        KindUnderTest k = loadRegister("po");
        k.c->setSelectedIndex(1);
        server->on("select_detail", Answer::raw(500, "text/html", "<h1>down</h1>"));
        const int opened = TestEnv::get().opener.opened.size();
        await(k.c->proses_export_detail());
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().open, 0);
        QCOMPARE(TestEnv::get().opener.opened.size(), opened);
        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 0);
        QCOMPARE(notifier().lastToast().title, QString("Error"));
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentOutput)
#include "test_document_output.moc"
