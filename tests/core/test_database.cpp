#include "controller/db_controller.h"
#include "core/settings.h"
#include "mysql/koneksi_mysql.h"
#include "mysql/model_create_db.h"
#include "support/mariadb.h"
#include "support/test_env.h"

#include <QSqlQuery>
#include <QTcpServer>
#include <QTimer>

class TestDatabase : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

    int connectionsOpen()
    {
        QSqlQuery q(db);
        q.exec("SELECT COUNT(*) FROM information_schema.processlist WHERE db = 'sintor'");
        q.next();
        return q.value(0).toInt();
    }
    QString columnType(const QString &table, const QString &column)
    {
        QSqlQuery q(db);
        q.prepare("SELECT COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA FROM information_schema.columns "
                  "WHERE table_schema = 'sintor' AND table_name = ? AND column_name = ?");
        q.addBindValue(table);
        q.addBindValue(column);
        q.exec();
        if (!q.next())
            return "missing";
        return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString()}
            .join('|');
    }

private slots:
    void initTestCase()
    {
        REQUIRE_MARIADB();
        testdb::useForClient();
        db = testdb::open();
        QVERIFY(db.isOpen());
    }
    void init()
    {
        testdb::useForClient();
        testdb::dropAllTables(db);
    }

    void createsTheFifteenTablesInOrder()
    {
        auto *c = new db_controller();
        QSignalSpy notified(c, &Controller::changed);
        await(c->create_tabel(), 30000);
        QCOMPARE(notified.count(), 1);
        const QStringList expected = {"brg_coba", "stok_coba", "penjualan", "detail_barang_penjualan",
                                      "order_penjualan", "detail_barang_order_penjualan", "pembelian",
                                      "detail_barang_pembelian", "order_pembelian",
                                      "detail_barang_order_pembelian", "master_supplier", "master_customer",
                                      "master_sales", "master_user", "master_barang"};
        QSqlQuery q(db);
        QStringList tables;
        q.exec("SELECT table_name FROM information_schema.tables WHERE table_schema='sintor'");
        while (q.next())
            tables << q.value(0).toString();
        QCOMPARE(QSet<QString>(tables.begin(), tables.end()), QSet<QString>(expected.begin(), expected.end()));
        // the statements themselves are sent in this order
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY(model_create_db::statements().at(i).contains(" " + expected.at(i) + " ("));
        delete c;
    }

    void columnTypesAndDefaults_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("brg_coba id") << "brg_coba" << "NO_ID" << "int(11)|NO||auto_increment";
        QTest::newRow("brg_coba code") << "brg_coba" << "KD_BRG" << "varchar(10)|NO|''|";
        QTest::newRow("stok_coba date") << "stok_coba" << "TGL" << "date|YES|'2001-01-01'|";
        QTest::newRow("stok_coba qty") << "stok_coba" << "QTY" << "decimal(12,2)|NO|0.00|";
        QTest::newRow("penjualan id") << "penjualan" << "id" << "int(11)|NO||auto_increment";
        QTest::newRow("penjualan diskon") << "penjualan" << "diskon" << "double|YES|NULL|";
        QTest::newRow("order_pembelian status") << "order_pembelian" << "status" << "int(11)|YES|NULL|";
        QTest::newRow("master_user keterangan") << "master_user" << "keterangan" << "double|YES|NULL|";
        QTest::newRow("master_barang satuan") << "master_barang" << "satuan" << "varchar(255)|YES|NULL|";
    }
    void columnTypesAndDefaults()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, expected);
        await(model_create_db().buat_tabel_jual_beli(), 30000);
        QCOMPARE(columnType(table, column), expected);
    }

    void secondRunChangesNothing()
    {
        await(model_create_db().buat_tabel_jual_beli(), 30000);
        testdb::exec(db, "INSERT INTO master_supplier (nama) VALUES ('tetap')");
        await(model_create_db().buat_tabel_jual_beli(), 30000);
        QSqlQuery q(db);
        q.exec("SELECT nama FROM master_supplier");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("tetap"));
    }

    void unreachableServerFailsWithoutBlocking()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        Settings::instance().setMysqlPort(port);
        auto *c = new db_controller();
        QSignalSpy notified(c, &Controller::changed);
        QVERIFY_THROWS_EXCEPTION(DbError, await(c->create_tabel(), 30000));
        QCOMPARE(notified.count(), 0);
        delete c;
    }

    void aJobRunsOffTheUiThread()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
        const qlonglong v = await(koneksi_mysql().koneksi([](QSqlDatabase &d) {
            return koneksi_mysql::scalar(d, "SELECT SLEEP(0.5) + 7");
        }));
        QCOMPARE(v, 7);
        QVERIFY(ticks >= 10); // the event loop kept running while the job ran elsewhere
    }

    void refusedLoginAndFailingStatementCloseTheConnection()
    {
        const int before = connectionsOpen();
        Settings::instance().setDbPassword("wrong");
        QVERIFY_THROWS_EXCEPTION(DbError, await(koneksi_mysql().koneksi([](QSqlDatabase &) {})));
        testdb::useForClient();
        bool threw = false;
        try {
            await(koneksi_mysql().koneksi([](QSqlDatabase &d) {
                koneksi_mysql::exec(d, "SELECT * FROM no_such_table WHERE x = ?", {1});
            }));
        } catch (const DbError &e) {
            threw = true;
            QVERIFY(e.message().contains("no_such_table"));
            QVERIFY(!e.message().contains(Settings::instance().dbPassword()));
        }
        QVERIFY(threw);
        QTRY_COMPARE(connectionsOpen(), before);
    }

    void boundParametersCarryValuesVerbatim()
    {
        testdb::exec(db, "CREATE TABLE po (no_bukti varchar(30), TGL date)");
        testdb::exec(db, "INSERT INTO po VALUES ('x''; DROP TABLE po; --', '2026-12-01')");
        const QString tricky = "x'; DROP TABLE po; --";
        const qlonglong n = await(koneksi_mysql().koneksi([tricky](QSqlDatabase &d) {
            return koneksi_mysql::scalar(d, "SELECT COUNT(*) FROM po WHERE no_bukti = ?", {tricky});
        }));
        QCOMPARE(n, 1);
        QVERIFY(testdb::tables(db).contains("po"));
    }
};

PEMBELIAN_TEST_MAIN(TestDatabase)
#include "test_database.moc"
