// The number a new document proposes, from the month count on the real
// database, for every kind of document.
#include "core/settings.h"
#include "sales/sales_fixture.h"
#include "support/document_kinds.h"
#include "support/mariadb.h"

using Answer = FakeServer::Answer;

class TestDocumentNumbers : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    // what a form held before: a line of the kind, where it has lines of its own
    static void addStaleLine(const KindUnderTest &k)
    {
        if (salesKinds().contains(k.name))
            putLine(k.c, goodsLine(1, "X", 1, 1));
        else if (journalKinds().contains(k.name))
            addLine(k, "X", 1, 1);
        else if (purchasingKinds().contains(k.name))
            addLine(k.c, "X", 1, 1);
    }

private slots:
    void initTestCase() { OPEN_TESTDB(db); }
    void init()
    {
        testdb::useForClient();
        server = new FakeServer(this);
        server->useForClient();
        server->on("caribahan",
                   Answer::rows(QJsonArray{
                       QJsonObject{{"NO_ID", 1}, {"KD_BHN", "B1"}, {"NA_BHN", "Besi"}, {"SATUAN", "KG"}},
                       QJsonObject{{"NO_ID", 2}, {"KD_BHN", "B2"}, {"NA_BHN", "Baut"}, {"SATUAN", "PCS"}}}));
        server->on("caribrg", Answer::rows(Rows{goodsItem(1, "BRG-01", "Kopi Bubuk & Gula"),
                                                goodsItem(2, "BRG-02", "Teh Celup + Madu")}));
        server->on("tampilacc",
                   Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 1}, {"ACNO", "1101"}, {"NAMA", "Kas"}},
                                           QJsonObject{{"NO_ID", 2}, {"ACNO", "4101"}, {"NAMA", "Jual"}}}));
        testdb::recreateDatedTables(db, {"po", "stocka", "stockb", "beli", "so", "surat", "jual", "memo",
                                         "hut", "piu", "thut", "tpiu"});
        freshRun();
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
        TestEnv::get().clock.fixed = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
    }

    // rows: table:flag:this month's count:last month's count, separated by ";"
    void proposesCountPlusOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        const QDate dec15(2026, 12, 15);
        const QDate jan1(2027, 1, 1);
        const QDate jan2(2027, 1, 2);
        // a document of another table never counts
        QTest::newRow("po eight this month") << "po" << dec15 << "po::8:3;beli::2:0"
                                             << "PO2612BH-9";
        // other kinds share the receipt table
        QTest::newRow("tr ninth is ten") << "tr" << dec15 << "stocka:TR:5:0;stocka:MB:4:0;po::2:0"
                                         << "TR2612BH-10";
        QTest::newRow("bl first") << "bl" << dec15 << "beli::0:4;po::2:0"
                                  << "BL2612BH-1";
        QTest::newRow("po first of a new month") << "po" << jan1 << "po::0:6;beli::2:0"
                                                 << "PO2701BH-1";
        // documents of the other sales kinds do not count
        QTest::newRow("so tenth is eleven") << "so" << dec15 << "so::10:3;surat::2:0;jual::2:0"
                                            << "SO2612BRG-11";
        QTest::newRow("sj first") << "sj" << dec15 << "surat::0:5;so::2:0;jual::2:0"
                                  << "SJ2612BR-1";
        QTest::newRow("jl fifth") << "jl" << dec15 << "jual::4:1;so::2:0;surat::2:0"
                                  << "JL2612BR-5";
        QTest::newRow("jl first of a new year") << "jl" << jan2 << "jual::0:6;so::2:0;surat::2:0"
                                                << "JL2701BR-1";
        QTest::newRow("memo four this month") << "memo" << dec15 << "memo:M:4:7"
                                              << "MEMO2612B-5";
        QTest::newRow("memo ninth is ten") << "memo" << dec15 << "memo:M:9:0;stocka:KA:3:0"
                                           << "MEMO2612B-10";
        QTest::newRow("memo first of a new month") << "memo" << jan2 << "memo:M:0:5"
                                                   << "MEMO2701B-1";
        // the correction and the use count each other's documents
        QTest::newRow("ka after one use and one correction")
            << "ka" << dec15 << "stocka:PK:1:0;stocka:KA:1:2;stockb:KA:4:0"
            << "KA2612B-3";
        QTest::newRow("pk after one use and one correction")
            << "pk" << dec15 << "stocka:PK:1:0;stocka:KA:1:2;stockb:KA:4:0"
            << "PK2612BH-3";
        QTest::newRow("ka counts receipts kept in the same table") << "ka" << dec15 << "stocka:TR:2:0"
                                                                   << "KA2612B-3";
        QTest::newRow("kb counts goods corrections only")
            << "kb" << dec15 << "stocka:KA:5:0;stocka:PK:2:0;stockb:KA:1:3"
            << "KA2612B-2";
        QTest::newRow("pk first") << "pk" << dec15 << "stocka:PK:0:6;stockb:KA:2:0"
                                  << "PK2612BH-1";
        // a payment counts this month's payments of its side only, not the
        // documents they settle
        const QString settled = "beli::7:0;jual::7:0;";
        QTest::newRow("hutbahan, first of the month") << "hutbahan" << dec15 << settled + "hut::0:5;piu::2:0"
                                                      << "HUT2612BH-1";
        QTest::newRow("hutbahan, after three") << "hutbahan" << dec15 << settled + "hut::3:5;piu::2:0"
                                               << "HUT2612BH-4";
        QTest::newRow("piu, first of the month") << "piu" << dec15 << settled + "piu::0:5;hut::2:0"
                                                 << "PIU2612BR-1";
        QTest::newRow("piu, after twelve") << "piu" << dec15 << settled + "piu::12:5;hut::2:0"
                                           << "PIU2612BR-13";
    }
    void proposesCountPlusOne()
    {
        QFETCH(QString, kind);
        QFETCH(QDate, today);
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        TestEnv::get().clock.fixed = QDateTime(today, QTime(8, 0));
        for (const QString &group : rows.split(';')) {
            const QStringList p = group.split(':');
            for (const auto &[month, n] :
                 {std::pair{today.toString("yyyy-MM"), p[2].toInt()},
                  std::pair{today.addMonths(-1).toString("yyyy-MM"), p[3].toInt()}}) {
                const QString error = testdb::addDatedRows(db, p[0], month, n, p[1]);
                QVERIFY2(error.isEmpty(), qPrintable(error));
            }
        }

        const KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("stale");
        k.c->setTgl(QDate(2025, 5, 5));
        if (k.notes)
            k.notes->setText("stale");
        if (!k.partyName.isEmpty())
            k.c->field(k.partyName)->setText("old party");
        addStaleLine(k);
        await(k.initAdd(), 30000);

        QCOMPARE(k.c->nobuktiController->text(), expected);
        QCOMPARE(k.c->trx_count, expected.section('-', -1).toInt() - 1);
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->sumQty(), 0.0);
        if (k.notes)
            QCOMPARE(k.notes->text(), QString());
        if (!k.partyName.isEmpty())
            QCOMPARE(k.c->field(k.partyName)->text(), QString());
        // a new document starts dated today
        QCOMPARE(k.c->tgl(), today);
        QCOMPARE(k.c->tglController->text(), today.toString("d-M-yyyy"));
        if (k.headerKeys.contains("JTEMPO"))
            QCOMPARE(k.c->jtempoController->text(), today.toString("d-M-yyyy"));
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        // the accounts or items the line search offers, read once; the other
        // searches are not asked
        for (const QString search : {"caribahan", "caribrg", "tampilacc"})
            QCOMPARE(server->count(search), search == k.itemEndpoint ? 1 : 0);
        QCOMPARE(k.c->items().size(), k.itemEndpoint.isEmpty() ? 0 : 2);
    }

    void refusingDatabaseLeavesNumberEmpty_data()
    {
        kindRows(purchasingKinds() + salesKinds() + journalKinds());
    }
    void refusingDatabaseLeavesNumberEmpty()
    {
        QFETCH(QString, kind);
        Settings::instance().setDbPassword("not-the-password");
        const KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("stale");
        await(k.initAdd(), 30000);
        QCOMPARE(k.c->nobuktiController->text(), QString());
        const auto toast = TestEnv::get().notifier.lastToast();
        QCOMPARE(toast.title, QString("Error"));
        QVERIFY(!toast.message.isEmpty());
        QVERIFY(!toast.message.contains("not-the-password"));
        QVERIFY(!toast.success);
        // the line search still loads
        QCOMPARE(k.c->items().size(), k.itemEndpoint.isEmpty() ? 0 : 2);
        // and the empty number refuses the save
        addStaleLine(k);
        QVERIFY(!await(k.save()));
        QCOMPARE(TestEnv::get().notifier.lastToast().message, QString("No. bukti wajib di isi !"));
    }

    void monthIsBoundNotSpliced()
    {
        // a month text that would change the statement is only a value
        model_pobahan m;
        QCOMPARE(testdb::addDatedRows(db, "po", "2026-12", 2), QString());
        QCOMPARE(await(m.countBukti("2026-12"), 30000), 2);
        QCOMPARE(await(m.countBukti("x' OR '1'='1"), 30000), 0);
        QCOMPARE(await(m.countBukti("2026-11"), 30000), 0);
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentNumbers)
#include "test_document_numbers.moc"
