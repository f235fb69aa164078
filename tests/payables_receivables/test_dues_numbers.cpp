// Proposed numbers of payments and payable transactions from the month count
// on the real database.
#include "payables_fixture.h"
#include "support/mariadb.h"

#include <QSqlError>
#include <QSqlQuery>

class TestPayablesNumbers : public QObject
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
        server = new FakeServer(this);
        server->useForClient();
        testdb::useForClient();
        for (const QString t : {"hut", "beli", "thut"}) {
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

    // a payment is numbered by this month's payments
    void paymentCountsThePayments_data()
    {
        QTest::addColumn<int>("thisMonth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first of the month") << 0 << "HUT2612BH-1";
        QTest::newRow("after three") << 3 << "HUT2612BH-4";
    }
    void paymentCountsThePayments()
    {
        QFETCH(int, thisMonth);
        QFETCH(QString, expected);
        addRows("hut", "2026-12", thisMonth);
        addRows("hut", "2026-11", 5);
        addRows("beli", "2026-12", 7);
        auto *c = ctrl<HutbahanController>();
        await(c->initData_addHutbahan(), 20000);
        QCOMPARE(c->nobuktiController->text(), expected);
        QCOMPARE(c->hut_count, thisMonth);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    // a payable transaction is numbered by this month's purchases, whatever
    // transactions the month already has
    void transactionCountsThePurchases()
    {
        addRows("beli", "2026-12", 11);
        addRows("beli", "2026-11", 2);
        addRows("thut", "2026-12", 4);
        auto *c = ctrl<ThutbahanController>();
        c->setTgl(QDate(2026, 10, 2));
        await(c->resetField(), 20000);
        QCOMPARE(c->nobuktiController.text(), QString("THUT2612BH-12"));
        QCOMPARE(c->count, 11);
        QCOMPARE(c->tglController.text(), QString("15-12-2026"));

        TestEnv::get().clock.fixed = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
        await(c->resetField(), 20000);
        QCOMPARE(c->nobuktiController.text(), QString("THUT2701BH-1"));
    }
};

PEMBELIAN_TEST_MAIN(TestPayablesNumbers)
#include "test_payables_numbers.moc"
