// Proposed document numbers from the month count on the real database.
#include "core/settings.h"
#include "purchasing_fixture.h"
#include "support/mariadb.h"

#include <QSqlQuery>

using Answer = FakeServer::Answer;

class TestDocumentNumbers : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    void addRows(const QString &table, const QString &month, int n)
    {
        for (int i = 1; i <= n; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO `" + table + "` (no_bukti, TGL, FLAG) VALUES (?, ?, ?)");
            q.addBindValue(QString("%1-%2-%3").arg(table, month).arg(i));
            q.addBindValue(QString("%1-%2").arg(month).arg(1 + i % 28, 2, 10, QChar('0')));
            q.addBindValue(i % 2 ? "TR" : "MB"); // other kinds share the receipt table
            QVERIFY2(q.exec(), qPrintable(q.lastQuery()));
        }
    }

private slots:
    void initTestCase()
    {
        REQUIRE_MARIADB();
        db = testdb::open();
        QVERIFY(db.isOpen());
    }
    void init()
    {
        testdb::useForClient();
        server = new FakeServer(this);
        server->useForClient();
        server->on("caribahan",
                   Answer::rows(QJsonArray{
                       QJsonObject{{"NO_ID", 1}, {"KD_BHN", "B1"}, {"NA_BHN", "Besi"}, {"SATUAN", "KG"}},
                       QJsonObject{{"NO_ID", 2}, {"KD_BHN", "B2"}, {"NA_BHN", "Baut"}, {"SATUAN", "PCS"}}}));
        for (const QString t : {"po", "stocka", "beli"}) {
            testdb::exec(db, "DROP TABLE IF EXISTS `" + t + "`");
            testdb::exec(
                db,
                "CREATE TABLE `" + t +
                    "` (no_bukti VARCHAR(30) NOT NULL, TGL DATE, FLAG VARCHAR(4), PRIMARY KEY (no_bukti))");
        }
        freshRun();
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
        TestEnv::get().clock.fixed = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
    }

    void proposesCountPlusOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("thisMonth");
        QTest::addColumn<int>("lastMonth");
        QTest::addColumn<QString>("expected");
        const QDate dec15(2026, 12, 15);
        QTest::newRow("po eight this month") << "po"
                                             << "po" << dec15 << 8 << 3 << "PO2612BH-9";
        QTest::newRow("tr ninth is ten") << "tr"
                                         << "stocka" << dec15 << 9 << 0 << "TR2612BH-10";
        QTest::newRow("bl first") << "bl"
                                  << "beli" << dec15 << 0 << 4 << "BL2612BH-1";
        QTest::newRow("po first of a new month") << "po"
                                                 << "po" << QDate(2027, 1, 1) << 0 << 6 << "PO2701BH-1";
    }
    void proposesCountPlusOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QDate, today);
        QFETCH(int, thisMonth);
        QFETCH(int, lastMonth);
        QFETCH(QString, expected);
        TestEnv::get().clock.fixed = QDateTime(today, QTime(8, 0));
        addRows(table, today.toString("yyyy-MM"), thisMonth);
        addRows(table, today.addMonths(-1).toString("yyyy-MM"), lastMonth);
        // a row in another table must not count
        addRows(table == "po" ? "beli" : "po", today.toString("yyyy-MM"), 2);

        KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("stale");
        k.c->setTgl(QDate(2025, 5, 5));
        addLine(k.c, "X", 1, 1);
        await(k.initAdd(), 30000);

        QCOMPARE(k.c->nobuktiController->text(), expected);
        QCOMPARE(k.c->trx_count, thisMonth);
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->sumQty(), 0.0);
        // a new document starts dated today
        QCOMPARE(k.c->tgl(), today);
        QCOMPARE(k.c->tglController->text(), today.toString("d-M-yyyy"));
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        QCOMPARE(k.c->items().size(), kind == "bl" ? 0 : 2);
    }

    void refusingDatabaseLeavesNumberEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("po") << "po";
        QTest::newRow("tr") << "tr";
        QTest::newRow("bl") << "bl";
    }
    void refusingDatabaseLeavesNumberEmpty()
    {
        QFETCH(QString, kind);
        Settings::instance().setDbPassword("not-the-password");
        KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("stale");
        await(k.initAdd(), 30000);
        QCOMPARE(k.c->nobuktiController->text(), QString());
        const auto toast = TestEnv::get().notifier.lastToast();
        QCOMPARE(toast.title, QString("Error"));
        QVERIFY(!toast.message.isEmpty());
        QVERIFY(!toast.message.contains("not-the-password"));
        QVERIFY(!toast.success);
        // the materials still load
        QCOMPARE(k.c->items().size(), kind == "bl" ? 0 : 2);
        // and the empty number refuses the save
        addLine(k.c, "X", 1, 1);
        QVERIFY(!await(k.save()));
        QCOMPARE(TestEnv::get().notifier.lastToast().message, QString("No. bukti wajib di isi !"));
    }

    void monthIsBoundNotSpliced()
    {
        // a month text that would change the statement is only a value
        model_pobahan m;
        addRows("po", "2026-12", 2);
        QCOMPARE(await(m.countBukti("2026-12"), 30000), 2);
        QCOMPARE(await(m.countBukti("x' OR '1'='1"), 30000), 0);
        QCOMPARE(await(m.countBukti("2026-11"), 30000), 0);
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentNumbers)
#include "test_document_numbers.moc"
