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

    // A connection that cannot be made says so in Indonesian with the
    // database's address as set: a closed port through the real driver (the
    // test's own port), the other causes through the text's own seam, from
    // the driver's code and words (no name server or route asked).
    void connectionThatCannotBeMadeSaysWhereAndWhy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("code"); // empty: the real driver against the closed port
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("probed"); // what a plain connection finds, for the seam
        QTest::addColumn<QString>("message"); // %1: the port
        using U = koneksi_mysql::Unreachable;
        const QString lost = "Can't connect to server on '10.1.2.3' (115)";
        QTest::newRow("closed port, localhost")
            << "localhost" << "" << "" << 0 << 0 << "Database localhost:%1 tidak dapat dihubungi: koneksi ditolak";
        QTest::newRow("closed port, an address")
            << "127.0.0.1" << "" << "" << 0 << 0 << "Database 127.0.0.1:%1 tidak dapat dihubungi: koneksi ditolak";
        QTest::newRow("name not found")
            << "gudang.kantor" << "2005" << "Unknown server host 'gudang.kantor' (-2)" << 5 << int(U::Unknown)
            << "Database gudang.kantor:%1 tidak dapat dihubungi: nama server tidak ditemukan";
        QTest::newRow("refused, found by the probe")
            << "10.1.2.3" << "2002" << lost << 3 << int(U::Refused)
            << "Database 10.1.2.3:%1 tidak dapat dihubungi: koneksi ditolak";
        QTest::newRow("network out of reach, found by the probe")
            << "10.1.2.3" << "2002" << lost << 3 << int(U::Network)
            << "Database 10.1.2.3:%1 tidak dapat dihubungi: jaringan tidak terjangkau [" + lost + "]";
        QTest::newRow("no route, in the driver's words")
            << "10.1.2.3" << "2003" << "Can't connect to MySQL server on '10.1.2.3' (113)" << 3 << int(U::Unknown)
            << "Database 10.1.2.3:%1 tidak dapat dihubungi: jaringan tidak terjangkau "
               "[Can't connect to MySQL server on '10.1.2.3' (113)]";
        QTest::newRow("the whole time gone")
            << "10.1.2.3" << "2002" << lost << 30000 << int(U::Unknown)
            << "Database 10.1.2.3:%1 tidak dapat dihubungi: waktu habis [" + lost + "]";
        const QString handshake =
            "Lost connection to server at 'handshake: reading initial communication packet', system error: 110";
        QTest::newRow("handshake timed out")
            << "[::1]" << "2013" << handshake << 2000 << int(U::Unknown)
            << "Database [::1]:%1 tidak dapat dihubungi: waktu habis [" + handshake + "]";
        QTest::newRow("closed during the handshake")
            << "10.1.2.3" << "2013" << "Lost connection to server at 'handshake', system error: 0" << 4
            << int(U::Unknown)
            << "Database 10.1.2.3:%1 tidak dapat dihubungi: sambungan terputus "
               "[Lost connection to server at 'handshake', system error: 0]";
        QTest::newRow("login refused")
            << "10.1.2.3" << "1045" << "Access denied for user 'root'@'10.1.2.9' (using password: YES)" << 4
            << int(U::Unknown)
            << "Database menolak koneksi (10.1.2.3:%1) [Access denied for user 'root'@'10.1.2.9' (using "
               "password: YES)]";
    }
    void connectionThatCannotBeMadeSaysWhereAndWhy()
    {
        QFETCH(QString, host);
        QFETCH(QString, code);
        QFETCH(QString, words);
        QFETCH(int, elapsedMs);
        QFETCH(int, probed);
        QFETCH(QString, message);
        const quint16 port = TestEnv::get().closedPort.port();
        Settings::instance().setHost(host);
        Settings::instance().setMysqlPort(port);
        QString said;
        if (code.isEmpty()) {
            try {
                await(koneksi_mysql().koneksi([](QSqlDatabase &) {}), 30000);
            } catch (const DbError &e) {
                said = e.message();
            }
        } else {
            const auto probe = [probed] { return koneksi_mysql::Unreachable(probed); };
            said = koneksi_mysql::openFailure(DbParams::fromSettings(), code, words, elapsedMs, probe);
        }
        QCOMPARE(said, message.arg(port));
        testdb::useForClient();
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
        try {
            await(koneksi_mysql().koneksi([](QSqlDatabase &) {}));
            QFAIL("a wrong password was let in");
        } catch (const DbError &e) {
            const QString refused =
                QString("Database menolak koneksi (127.0.0.1:%1) [Access denied for user 'root'@")
                    .arg(Settings::instance().mysqlPort());
            QVERIFY2(e.message().startsWith(refused), qPrintable(e.message()));
            QVERIFY(!e.message().contains("wrong"));
        }
        testdb::useForClient();
        bool threw = false;
        try {
            await(koneksi_mysql().koneksi([](QSqlDatabase &d) {
                koneksi_mysql::exec(d, "SELECT * FROM no_such_table WHERE x = ?", {1});
            }));
        } catch (const DbError &e) {
            threw = true;
            QCOMPARE(e.message(), "Database menolak perintah [Table 'sintor.no_such_table' doesn't exist]");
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
