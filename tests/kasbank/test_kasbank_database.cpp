// The two database jobs of the cash and bank books on the real MariaDB: the
// month count the two books of one table share, and the delete of a voucher
// (its lines and its header in one transaction).
#include "core/settings.h"
#include "kasbank_fixture.h"
#include "support/mariadb.h"
#include "support/screen_harness.h"
#include "view/bankkeluar/bankkeluar_screen.h"
#include "view/base_widget/notif_hapus.h"
#include "view/kasmasuk/kasmasuk_screen.h"

#include <QListView>
#include <QSqlQuery>

using Answer = FakeServer::Answer;

class TestKasbankDatabase : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

    void createTables()
    {
        for (const QString t : {"kas", "bank"}) {
            testdb::exec(db, "DROP TABLE IF EXISTS `" + t + "`");
            testdb::exec(db, "CREATE TABLE `" + t +
                                 "` (NO_BUKTI VARCHAR(40) NOT NULL PRIMARY KEY, TGL DATE, TIPE VARCHAR(4))"
                                 " ENGINE=InnoDB");
            testdb::exec(db, "DROP TABLE IF EXISTS `" + t + "d`");
            testdb::exec(db, "CREATE TABLE `" + t +
                                 "d` (NO_ID INT AUTO_INCREMENT PRIMARY KEY, NO_BUKTI VARCHAR(40),"
                                 " ACNO VARCHAR(20), JUMLAH DECIMAL(18,2)) ENGINE=InnoDB");
        }
    }
    // a stored voucher: its header and n lines
    void addVoucher(const QString &table, const QString &number, const QString &tgl, const QString &tipe,
                    int lines = 2)
    {
        QSqlQuery q(db);
        q.prepare("INSERT INTO `" + table + "` (NO_BUKTI, TGL, TIPE) VALUES (?, ?, ?)");
        q.addBindValue(number);
        q.addBindValue(tgl);
        q.addBindValue(tipe);
        QVERIFY2(q.exec(), qPrintable(number));
        for (int i = 0; i < lines; ++i) {
            QSqlQuery l(db);
            l.prepare("INSERT INTO `" + table + "d` (NO_BUKTI, ACNO, JUMLAH) VALUES (?, ?, ?)");
            l.addBindValue(number);
            l.addBindValue(QString("41%1").arg(i));
            l.addBindValue(1000 * (i + 1));
            QVERIFY(l.exec());
        }
    }
    int rowsOf(const QString &table, const QString &number)
    {
        QSqlQuery q(db);
        q.prepare("SELECT COUNT(*) FROM `" + table + "` WHERE NO_BUKTI = ?");
        q.addBindValue(number);
        if (!q.exec() || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    QPoint deletePoint(DocumentRegisterScreen *s, int row)
    {
        const QRect item = s->list()->visualRect(s->model()->index(row));
        return s->delegate()->geometry(item).remove.center();
    }

private slots:
    void initTestCase() { OPEN_TESTDB(db); }
    void init()
    {
        testdb::useForClient();
        createTables();
        freshRun();
    }

    void monthCountIsSharedByTheBooksOfOneTable_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("expected");
        // kas: two receipts and one payment this month; bank: eleven of both kinds
        QTest::newRow("bkm") << "bkm"
                             << "BKM2612B-4";
        QTest::newRow("bkk") << "bkk"
                             << "BKK2612B-4";
        QTest::newRow("bbm") << "bbm"
                             << "BBM2612B-12";
        QTest::newRow("bbk") << "bbk"
                             << "BBK2612B-12";
    }
    void monthCountIsSharedByTheBooksOfOneTable()
    {
        QFETCH(QString, book);
        QFETCH(QString, expected);
        FakeServer server;
        server.useForClient();
        testdb::useForClient();
        server.on("tampilacc",
                  Answer::rows(Rows{account(1, "1101", "Kas Besar"), account(2, "4101", "Jual")}));
        addVoucher("kas", "BKM2612B-1", "2026-12-01", "BKM");
        addVoucher("kas", "BKM2612B-2", "2026-12-31", "BKM");
        addVoucher("kas", "BKK2612B-3", "2026-12-09", "BKK");
        for (int i = 1; i <= 3; ++i)
            addVoucher("kas", QString("BKM2611B-%1").arg(i), "2026-11-30", "BKM");
        for (int i = 1; i <= 11; ++i)
            addVoucher("bank", QString("B2612-%1").arg(i), QString("2026-12-%1").arg(i + 10),
                       i % 3 ? "BBM" : "BBK", 0);
        addVoucher("bank", "BBK2701B-1", "2027-01-01", "BBK", 0);

        BookUnderTest b = bookUnderTest(book);
        b.c->nobuktiController->setText("stale");
        addAccountLine(b.c, "9", "sisa", 5);
        await(b.initAdd(), 30000);

        QCOMPARE(b.c->nobuktiController->text(), expected);
        QVERIFY(b.c->data_account_keranjang()->isEmpty());
        QCOMPARE(b.c->sumTotal(), rp(0.0));
        QVERIFY(b.c->bacnoController->text().isEmpty());
        QCOMPARE(b.c->accountList().size(), 2);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    void deleteTakesHeaderAndLinesTogether_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("neighbours"); // must stay
        QTest::newRow("bkm plain") << "bkm"
                                   << "BKM2612B-1" << QStringList{"BKM2612B-10", "BKK2612B-1"};
        QTest::newRow("bbk quotes") << "bbk"
                                    << "BBK'26\"12B-1" << QStringList{"BBK", "BBK'26"};
        QTest::newRow("bkk percent") << "bkk"
                                     << "BKK%" << QStringList{"BKK2612B-9", "BKK"};
        QTest::newRow("bbm wildcard and escape") << "bbm"
                                                 << "BBM_1\\" << QStringList{"BBMx1\\", "BBM_1"};
    }
    void deleteTakesHeaderAndLinesTogether()
    {
        QFETCH(QString, book);
        QFETCH(QString, number);
        QFETCH(QStringList, neighbours);
        FakeServer server;
        server.useForClient();
        testdb::useForClient();
        BookUnderTest b = bookUnderTest(book);
        server.on(b.listEndpoint, Answer::rows(Rows{voucherRow(number)}));
        await(b.c->initData());
        addVoucher(b.table, number, "2026-12-15", b.tipe);
        for (const QString &n : neighbours)
            addVoucher(b.table, n, "2026-12-15", b.tipe);
        server.clearRequests();
        server.on(b.listEndpoint, Answer::rows(Rows{}));

        QVERIFY(await(b.remove(number), 30000));

        QCOMPARE(rowsOf(b.table, number), 0);
        QCOMPARE(rowsOf(b.tableDetail, number), 0);
        for (const QString &n : neighbours) {
            QCOMPARE(rowsOf(b.table, n), 1);
            QCOMPARE(rowsOf(b.tableDetail, n), 2);
        }
        // the register was read again before the delete reported
        QCOMPARE(server.endpoints(), QStringList{b.listEndpoint});
        QVERIFY(b.c->data_book_list().isEmpty());
    }

    // Through the register as a user deletes: a failing statement leaves the
    // voucher whole, says "Delete Failed !" with the database's refusal, and
    // keeps its card.
    void failedStatementDeletesNothing_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("breakWith");
        QTest::addColumn<QString>("said");
        QTest::newRow("bkm header delete refused after the lines went")
            << "bkm"
            << QStringList{"CREATE TRIGGER keep_kas BEFORE DELETE ON kas FOR EACH ROW"
                           " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'voucher dikunci'"}
            << "Database menolak perintah [voucher dikunci]";
        QTest::newRow("bbk line table missing")
            << "bbk" << QStringList{"DROP TABLE bankd"}
            << "Database menolak perintah [Table 'sintor.bankd' doesn't exist]";
        // a header kept without transactions is only whole if it was never
        // touched: the lines go first, and their refusal ends the delete
        QTest::newRow("bkm lines refused, header table without transactions")
            << "bkm"
            << QStringList{"ALTER TABLE kas ENGINE=MyISAM",
                           "CREATE TRIGGER keep_kasd BEFORE DELETE ON kasd FOR EACH ROW"
                           " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris dikunci'"}
            << "Database menolak perintah [baris dikunci]";
    }
    void failedStatementDeletesNothing()
    {
        QFETCH(QString, book);
        QFETCH(QStringList, breakWith);
        QFETCH(QString, said);
        BookUnderTest shape = bookUnderTest(book);
        const QString number = shape.tipe + "2612B-5";
        addVoucher(shape.table, number, "2026-12-15", shape.tipe, 3);
        for (const QString &statement : std::as_const(breakWith))
            testdb::exec(db, statement);

        ScreenHarness h(1);
        testdb::useForClient();
        BookUnderTest b = bookUnderTest(book);
        h.server.on(b.listEndpoint, Answer::rows(Rows{voucherRow(number)}));
        DocumentRegisterScreen *s = nullptr;
        if (book == "bkm")
            s = h.push(new KasMasukScreen());
        else
            s = h.push(new BankKeluarScreen());
        QTRY_COMPARE(s->model()->rowCount(), 1);
        QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, deletePoint(s, 0));
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        h.server.clearRequests();
        buttonWithText(confirm, "Iya")->click();

        QTRY_VERIFY_WITH_TIMEOUT(!TestEnv::get().notifier.toasts.isEmpty(), 30000);
        QCOMPARE(TestEnv::get().notifier.lastToast().title, QString("Delete Failed !"));
        QCOMPARE(TestEnv::get().notifier.lastToast().message, said);
        QVERIFY(!hasToast("Delete Success !", "Berhasil menghapus data"));
        QCOMPARE(rowsOf(b.table, number), 1);
        if (book == "bkm")
            QCOMPARE(rowsOf(b.tableDetail, number), 3); // the deleted lines came back
        QCOMPARE(s->model()->rowCount(), 1);
        // a failed delete reads nothing again
        QVERIFY(h.server.requests().isEmpty());
    }

    void unreachableDatabaseDeletesNothing()
    {
        FakeServer server;
        server.useForClient();
        testdb::useForClient();
        BookUnderTest b = bookUnderTest("bkk");
        addVoucher("kas", "BKK2612B-1", "2026-12-15", "BKK");
        Settings::instance().setDbPassword("not-the-password");
        QVERIFY(!await(b.remove("BKK2612B-1"), 30000));
        QCOMPARE(rowsOf("kas", "BKK2612B-1"), 1);
        QVERIFY(server.requests().isEmpty());
    }
};

PEMBELIAN_TEST_MAIN(TestKasbankDatabase)
#include "test_kasbank_database.moc"
