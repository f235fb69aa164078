// Proposed numbers of the payable and receivable transactions (flat records,
// numbered by the documents they are booked against) from the month count on
// the real database.
#include "dues_fixture.h"
#include "support/mariadb.h"

class TestDuesNumbers : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    void addRows(const QString &table, const QString &month, int n)
    {
        const QString error = testdb::addDatedRows(db, table, month, n);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

private slots:
    void initTestCase() { OPEN_TESTDB(db); }
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
        testdb::useForClient();
        testdb::recreateDatedTables(db, {"beli", "thut", "jual", "tpiu"});
        freshRun();
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
        TestEnv::get().clock.fixed = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
    }

    // a transaction is numbered by this month's purchases (payable) or sales
    // (receivable), whatever transactions the month already has
    void transactionCountsItsDocuments_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("nextYear");
        QTest::newRow("thutbahan") << "thutbahan"
                                   << "THUT2612BH-12"
                                   << "THUT2701BH-1";
        QTest::newRow("tpiu") << "tpiu"
                              << "TPIU2612BR-12"
                              << "TPIU2701BR-1";
    }
    void transactionCountsItsDocuments()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(QString, nextYear);
        const TransactionKind k = transactionKind(kind);
        addRows(k.countTable, "2026-12", 11);
        addRows(k.countTable, "2026-11", 2);
        addRows(k.countTable == "beli" ? "jual" : "beli", "2026-12", 4);
        addRows("thut", "2026-12", 4);
        addRows("tpiu", "2026-12", 4);
        k.c->setTgl(QDate(2026, 10, 2));
        await(k.c->resetField(), 20000);
        QCOMPARE(k.c->nobuktiController.text(), expected);
        QCOMPARE(k.c->numberCount, 11);
        QCOMPARE(k.c->tglController.text(), QString("15-12-2026"));

        TestEnv::get().clock.fixed = QDateTime(QDate(2027, 1, 3), QTime(9, 0));
        await(k.c->resetField(), 20000);
        QCOMPARE(k.c->nobuktiController.text(), nextYear);
    }
};

PEMBELIAN_TEST_MAIN(TestDuesNumbers)
#include "test_dues_numbers.moc"
