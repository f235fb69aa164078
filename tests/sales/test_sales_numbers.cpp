// Proposed sales document numbers from the month count on the real database.
#include "core/settings.h"
#include "sales_fixture.h"
#include "support/mariadb.h"

#include <QSqlError>
#include <QSqlQuery>

using Answer = FakeServer::Answer;

class TestSalesNumbers : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    void addRows(const QString &table, const QString &month, int n)
    {
        for (int i = 1; i <= n; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO `" + table + "` (NO_BUKTI, TGL) VALUES (?, ?)");
            q.addBindValue(QString("%1-%2-%3").arg(table, month).arg(i));
            q.addBindValue(QString("%1-%2").arg(month).arg(1 + i % 28, 2, 10, QChar('0')));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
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
        server->on("caribrg", Answer::rows(Rows{goodsItem(1, "BRG-01", "Kopi Bubuk & Gula"),
                                                goodsItem(2, "BRG-02", "Teh Celup + Madu")}));
        for (const QString t : {"so", "surat", "jual"}) {
            testdb::exec(db, "DROP TABLE IF EXISTS `" + t + "`");
            testdb::exec(db, "CREATE TABLE `" + t +
                                 "` (NO_BUKTI VARCHAR(30) NOT NULL, TGL DATE, PRIMARY KEY (NO_BUKTI))");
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
        QTest::addColumn<int>("goods");
        const QDate dec15(2026, 12, 15);
        QTest::newRow("so tenth is eleven") << "so"
                                            << "so" << dec15 << 10 << 3 << "SO2612BRG-11" << 2;
        QTest::newRow("sj first") << "sj"
                                  << "surat" << dec15 << 0 << 5 << "SJ2612BR-1" << 0;
        QTest::newRow("jl fifth") << "jl"
                                  << "jual" << dec15 << 4 << 1 << "JL2612BR-5" << 0;
        QTest::newRow("jl first of a new year") << "jl"
                                                << "jual" << QDate(2027, 1, 2) << 0 << 6 << "JL2701BR-1" << 0;
    }
    void proposesCountPlusOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QDate, today);
        QFETCH(int, thisMonth);
        QFETCH(int, lastMonth);
        QFETCH(QString, expected);
        QFETCH(int, goods);
        TestEnv::get().clock.fixed = QDateTime(today, QTime(8, 0));
        addRows(table, today.toString("yyyy-MM"), thisMonth);
        addRows(table, today.addMonths(-1).toString("yyyy-MM"), lastMonth);
        // documents of the other sales kinds do not count
        for (const QString other : {"so", "surat", "jual"})
            if (other != table)
                addRows(other, today.toString("yyyy-MM"), 2);

        KindUnderTest k = salesKind(kind);
        k.c->nobuktiController->setText("stale");
        k.c->field("NAMAC")->setText("old customer");
        putLine(k.c, goodsLine(1, "X", 1, 1));
        await(k.initAdd(), 30000);

        QCOMPARE(k.c->nobuktiController->text(), expected);
        QCOMPARE(k.c->trx_count, thisMonth);
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->field("NAMAC")->text(), QString());
        // a new document starts dated today
        QCOMPARE(k.c->tgl(), today);
        QCOMPARE(k.c->tglController->text(), today.toString("d-M-yyyy"));
        QCOMPARE(k.c->jtempoController->text(), today.toString("d-M-yyyy"));
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        // only the order form searches goods
        QCOMPARE(k.c->items().size(), goods);
        QCOMPARE(server->count("caribrg"), goods ? 1 : 0);
    }

    void refusingDatabaseLeavesNumberEmpty()
    {
        Settings::instance().setDbPassword("not-the-password");
        KindUnderTest k = salesKind("sj");
        k.c->nobuktiController->setText("stale");
        await(k.initAdd(), 30000);
        QCOMPARE(k.c->nobuktiController->text(), QString());
        const auto toast = TestEnv::get().notifier.lastToast();
        QCOMPARE(toast.title, QString("Error"));
        QVERIFY(!toast.message.contains("not-the-password"));
        putLine(k.c, goodsLine(1, "X", 1, 1));
        QVERIFY(!await(k.save()));
        QCOMPARE(TestEnv::get().notifier.lastToast().message, QString("No. bukti wajib di isi !"));
    }
};

PEMBELIAN_TEST_MAIN(TestSalesNumbers)
#include "test_sales_numbers.moc"
