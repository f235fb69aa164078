// Print and export of journals and stock documents, read back from the files written.
#include "support/document_kinds.h"
#include "support/print_recorder.h"
#include "support/readers.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

using Answer = FakeServer::Answer;

class TestJournalOutput : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    // register rows as the server sends them: journals carry a description
    // and two totals, stock documents a note and a total quantity
    static QJsonArray documents(const KindUnderTest &k)
    {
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
    }
    static QJsonArray lines(const KindUnderTest &k)
    {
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
        if (k.isUse()) {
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
    QString cell(const QJsonObject &book, const QString &ref)
    {
        const QJsonValue v = book.value("cells").toObject().value(ref).toObject().value("value");
        return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
    }
    QStringList rowCells(const QJsonObject &book, int row, int n = 6)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << cell(book, QString(QChar('A' + i)) + QString::number(row));
        return out;
    }
    QString documentsFile(const QString &title)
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

private slots:
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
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

    void exportOfTheList_data() { kindRows(journalKinds()); }
    void exportOfTheList()
    {
        QFETCH(QString, kind);
        KindUnderTest k = loadRegister(kind);
        await(k.c->proses_export());

        const QString title = "Laporan Order Penjualan (15122026 - 15122026)";
        const QJsonObject book = readers::xlsx(documentsFile(title));
        QVERIFY(!book.isEmpty());
        QCOMPARE(cell(book, "A1"), title);
        QCOMPARE(rowCells(book, 2, 8), (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan",
                                                    "Qty", "Total", "Status"}));
        // a journal's total is its debit; a stock document's is its quantity
        const bool memo = k.isMemo();
        QCOMPARE(rowCells(book, 3, 8), (QStringList{"15/12/2026", "DOC-1", "budi", "", "pertama",
                                                    memo ? "" : "5", memo ? "15250.5" : "", "Diterima"}));
        QCOMPARE(rowCells(book, 4, 8), (QStringList{"15/12/2026", "DOC-2", "", "", "", memo ? "" : "2.5",
                                                    memo ? "300" : "", "Belum Diterima"}));
        QCOMPARE(book.value("max_row").toInt(), 4);
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(TestEnv::get().opener.opened.last(), documentsFile(title));
        QCOMPARE(notifier().open, 0);
    }

    void exportOfOneDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("line1");
        QTest::addColumn<QStringList>("line2");
        QTest::addColumn<QStringList>("footer");
        QTest::newRow("memo") << "memo" << QStringList{"1101", "Kas", "kas kecil", "", "15250.5", "0"}
                              << QStringList{"4101", "Penjualan", "", "", "0", "15250.5"}
                              << QStringList{"", "", "Jumlah", "15250.5", "Total", "15250.5"};
        const QStringList stock1{"B1", "Besi", "KG", "3", "", ""};
        const QStringList stock2{"B2", "Baut", "PCS", "2", "", ""};
        const QStringList stockFooter{"", "", "Jumlah", "5", "Total", ""};
        QTest::newRow("ka") << "ka" << stock1 << stock2 << stockFooter;
        QTest::newRow("kb") << "kb" << stock1 << stock2 << stockFooter;
        QTest::newRow("pk") << "pk" << stock1 << stock2 << stockFooter;
    }
    void exportOfOneDocument()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, line1);
        QFETCH(QStringList, line2);
        QFETCH(QStringList, footer);
        KindUnderTest k = loadRegister(kind);
        k.c->setSelectedIndex(0);
        await(k.c->proses_export_detail());

        // the lines come from the document's own line table
        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "DOC-1"}, {"kolom", "NO_BUKTI"}, {"tabel", k.kind->detailTable}}));
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (DOC-1)"));
        QVERIFY(!book.isEmpty());
        QCOMPARE(rowCells(book, 2),
                 (QStringList{"Tanggal", "No bukti", "Sales", "Customer", "keterangan", "Status"}));
        QCOMPARE(rowCells(book, 3), (QStringList{"15/12/2026", "DOC-1", "budi", "", "pertama", "Diterima"}));
        QCOMPARE(rowCells(book, 4),
                 (QStringList{"Kode Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal"}));
        QCOMPARE(rowCells(book, 5), line1);
        QCOMPARE(rowCells(book, 6), line2);
        QCOMPARE(rowCells(book, 7), footer);
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notifier().open, 0);
    }

    void invoiceCarriesTheDocumentsValues_data() { kindRows(journalKinds()); }
    void invoiceCarriesTheDocumentsValues()
    {
        QFETCH(QString, kind);
        KindUnderTest k = loadRegister(kind);
        k.c->setSelectedIndex(1);
        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        QCOMPARE(server->last("select_detail")->value("tabel"), k.kind->detailTable);
        const QString text = readers::pdfText(printer.pdfPath);
        QStringList expected{"INVOICE ORDER PENJUALAN", "DOC-2", "15/12/2026"};
        // a line's description stands in the narrow unit column and may wrap
        if (k.isMemo())
            expected << "1101"
                     << "Kas"
                     << "kecil"
                     << "Penjualan"
                     << "Rp 15.250,50"
                     << "Rp 300";
        else
            expected << "B1"
                     << "Besi"
                     << "Baut"
                     << "PCS";
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + " missing in:\n" + text));
        QVERIFY(!text.contains("null"));
    }

    void noSelectionMeansNoOutput_data() { kindRows(journalKinds()); }
    void noSelectionMeansNoOutput()
    {
        QFETCH(QString, kind);
        KindUnderTest k = loadRegister(kind);
        server->clearRequests();
        await(k.c->proses_export_detail());
        QCOMPARE(notifier().lastToast().title, QString("Silahkan pilih 1 invoice untuk di download !"));
        await(k.c->proses_print());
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
};

PEMBELIAN_TEST_MAIN(TestJournalOutput)
#include "test_journal_output.moc"
