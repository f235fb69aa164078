// Print and export of purchasing documents, read back from the files written.
#include "support/document_kinds.h"
#include "support/print_recorder.h"
#include "support/readers.h"

#include <QDir>
#include <QJsonObject>

using Answer = FakeServer::Answer;

class TestDocumentOutput : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    static QJsonArray documents()
    {
        return {
            QJsonObject{{"NO_BUKTI", "DOC-1"}, {"TGL", "2026-12-14T17:00:00.000Z"}, {"NAMAS", "Toko Maju"},
                        {"NOTES", "pertama"}, {"TOTAL_QTY", 5}, {"TOTAL", 15250.5}, {"POSTED", 1}, {"USRNM", "budi"}},
            QJsonObject{{"NO_BUKTI", "DOC-2"}, {"TGL", "2026-12-15"}, {"NAMAS", "CV Jaya"}, {"NOTES", QJsonValue()},
                        {"TOTAL_QTY", "2"}, {"TOTAL", "300"}, {"POSTED", 0}},
            QJsonObject{{"NO_BUKTI", "DOC-3"}, {"TGL", "2026-12-15"}, {"TOTAL_QTY", 1}, {"POSTED", "1"}},
        };
    }
    static QJsonArray lines()
    {
        return {
            QJsonObject{{"NO_ID", 1}, {"KD_BHN", "B1"}, {"NA_BHN", "Besi"}, {"SATUAN", "KG"}, {"QTY", 3},
                        {"HARGA", 5000}, {"TOTAL", 15000}},
            QJsonObject{{"NO_ID", 2}, {"KD_BHN", "B2"}, {"NA_BHN", "Baut"}, {"SATUAN", "PCS"}, {"QTY", "2"},
                        {"HARGA", "125.25"}, {"TOTAL", "250.5"}},
        };
    }
    QString documentsFile(const QString &title) { return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx"); }
    void loadRegister(KindUnderTest &k)
    {
        server->on(k.listEndpoint, Answer::rows(documents()));
        await(k.c->initData());
    }

    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("po") << "po";
        QTest::newRow("tr") << "tr";
        QTest::newRow("bl") << "bl";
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

    void exportOfTheList_data() { addKinds(); }
    void exportOfTheList()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        await(k.c->proses_export());

        const QString title = "Laporan Order Penjualan (15122026 - 15122026)";
        const QJsonObject book = readers::xlsx(documentsFile(title));
        QVERIFY(!book.isEmpty());
        QCOMPARE(readers::xlsxCell(book, "A1"), title);
        QCOMPARE(readers::xlsxRow(book, 2, 8),
                 (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan", "Qty", "Total", "Status"}));
        const bool money = kind != "tr";
        QCOMPARE(readers::xlsxRow(book, 3, 8), (QStringList{"15/12/2026", "DOC-1", "budi", money ? "Toko Maju" : "", "pertama",
                                                    "5", money ? "15250.5" : "", "Diterima"}));
        QCOMPARE(readers::xlsxRow(book, 4, 8), (QStringList{"15/12/2026", "DOC-2", "", money ? "CV Jaya" : "", "", "2",
                                                    money ? "300" : "", "Belum Diterima"}));
        QCOMPARE(readers::xlsxCell(book, "B5"), QString("DOC-3"));
        QCOMPARE(readers::xlsxCell(book, "H5"), QString("Diterima"));
        QCOMPARE(book.value("max_row").toInt(), 5);
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(TestEnv::get().opener.opened.last(), documentsFile(title));
        QCOMPARE(notifier().open, 0);
    }

    void exportOfOneDocument_data() { addKinds(); }
    void exportOfOneDocument()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        k.c->setSelectedIndex(0);
        await(k.c->proses_export_detail());

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "DOC-1"}, {"kolom", "NO_BUKTI"}, {"tabel", k.kind->detailTable}}));
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (DOC-1)"));
        QVERIFY(!book.isEmpty());
        const bool money = kind != "tr";
        QCOMPARE(readers::xlsxRow(book, 2, 6), (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan", "Status"}));
        QCOMPARE(readers::xlsxRow(book, 3, 6),
                 (QStringList{"15/12/2026", "DOC-1", "budi", money ? "Toko Maju" : "", "pertama", "Diterima"}));
        QCOMPARE(readers::xlsxRow(book, 4, 6), (QStringList{"Kode Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal"}));
        QCOMPARE(readers::xlsxRow(book, 5, 6),
                 (QStringList{"B1", "Besi", "KG", "3", money ? "5000" : "", money ? "15000" : ""}));
        QCOMPARE(readers::xlsxRow(book, 6, 6),
                 (QStringList{"B2", "Baut", "PCS", "2", money ? "125.25" : "", money ? "250.5" : ""}));
        QCOMPARE(readers::xlsxRow(book, 7, 6), (QStringList{"", "", "Jumlah", "5", "Total", money ? "15250.5" : ""}));
        QCOMPARE(notifier().open, 0);
    }

    void documentWithoutLinesPutsFooterUnderHeadings()
    {
        KindUnderTest k = kindUnderTest("po");
        loadRegister(k);
        server->on("select_detail", Answer::rows(QJsonArray{}));
        k.c->setSelectedIndex(1);
        await(k.c->proses_export_detail());
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (DOC-2)"));
        QCOMPARE(readers::xlsxRow(book, 5, 6), (QStringList{"", "", "Jumlah", "2", "Total", "300"}));
    }

    void invoiceCarriesTheDocumentsValues_data() { addKinds(); }
    void invoiceCarriesTheDocumentsValues()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        k.c->setSelectedIndex(0);
        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        const QString text = readers::pdfText(printer.pdfPath);
        for (const char *expected : {"INVOICE ORDER PENJUALAN", "DOC-1", "15/12/2026", "pertama", "B1", "Besi",
                                        "Baut", "PCS"})
            QVERIFY2(text.contains(expected), qPrintable(QString(expected) + " missing in:\n" + text));
        QCOMPARE(text.contains("Toko Maju"), kind != "tr");
        QCOMPARE(text.contains("15.000"), kind != "tr");
        QVERIFY(!text.contains("null"));
    }

    void noSelectionMeansNoOutput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("selectThenRemove");
        QTest::newRow("po nothing tapped") << "po" << false;
        QTest::newRow("tr tapped row removed by reload") << "tr" << true;
    }
    void noSelectionMeansNoOutput()
    {
        QFETCH(QString, kind);
        QFETCH(bool, selectThenRemove);
        KindUnderTest k = kindUnderTest(kind);
        loadRegister(k);
        if (selectThenRemove) {
            k.c->setSelectedIndex(2);
            server->on(k.listEndpoint, Answer::rows(QJsonArray{documents().at(0)}));
            await(k.c->select_data());
        }
        server->clearRequests();
        notifier().clear();
        await(k.c->proses_export_detail());
        QCOMPARE(notifier().lastToast().title, QString("Silahkan pilih 1 invoice untuk di download !"));
        await(k.c->proses_print());
        QCOMPARE(notifier().lastToast().title, QString("Peringatan"));
        QCOMPARE(notifier().lastToast().message, QString("Silahkan pilih satu transaksi untuk di cetak !"));
        QCOMPARE(notifier().shows, 0);
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(printer.jobs, 0);
    }

    void emptyListIsNotExported()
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
        KindUnderTest k = kindUnderTest("po");
        loadRegister(k);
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
