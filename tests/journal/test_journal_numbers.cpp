// Proposed numbers of journals and stock documents from the month count on
// the real database.
#include "core/settings.h"
#include "journal_fixture.h"
#include "support/mariadb.h"

#include <QSqlError>
#include <QSqlQuery>

using Answer = FakeServer::Answer;

class TestJournalNumbers : public QObject
{
    Q_OBJECT
    QSqlDatabase db;
    FakeServer *server = nullptr;

    // n documents of one flag dated in the month ("yyyy-MM")
    void addRows(const QString &table, const QString &flag, const QString &month, int n)
    {
        static int serial = 0;
        for (int i = 1; i <= n; ++i) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO `" + table + "` (no_bukti, TGL, FLAG) VALUES (?, ?, ?)");
            q.addBindValue(QString("%1-%2").arg(flag).arg(++serial));
            q.addBindValue(QString("%1-%2").arg(month).arg(1 + i % 28, 2, 10, QChar('0')));
            q.addBindValue(flag);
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
        server->on("tampilacc",
                   Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 1}, {"ACNO", "1101"}, {"NAMA", "Kas"}},
                                           QJsonObject{{"NO_ID", 2}, {"ACNO", "4101"}, {"NAMA", "Jual"}}}));
        server->on("caribahan", Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 1}, {"KD_BHN", "B1"}},
                                                        QJsonObject{{"NO_ID", 2}, {"KD_BHN", "B2"}}}));
        server->on("caribrg", Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 1}, {"KD_BRG", "G1"}},
                                                      QJsonObject{{"NO_ID", 2}, {"KD_BRG", "G2"}}}));
        for (const QString t : {"memo", "stocka", "stockb"}) {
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

    // rows: table:flag:this month's count:last month's count, separated by ";"
    void proposesCountPlusOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        const QDate dec15(2026, 12, 15);
        QTest::newRow("memo four this month") << "memo" << dec15 << "memo:M:4:7"
                                              << "MEMO2612B-5";
        QTest::newRow("memo ninth is ten") << "memo" << dec15 << "memo:M:9:0;stocka:KA:3:0"
                                           << "MEMO2612B-10";
        QTest::newRow("memo first of a new month") << "memo" << QDate(2027, 1, 2) << "memo:M:0:5"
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
            addRows(p[0], p[1], today.toString("yyyy-MM"), p[2].toInt());
            addRows(p[0], p[1], today.addMonths(-1).toString("yyyy-MM"), p[3].toInt());
        }
        JournalKind k = journalKind(kind);
        k.c->nobuktiController->setText("stale");
        k.notes->setText("stale");
        addLine(k, "X", 1, 1);
        await(k.initAdd(), 30000);

        QCOMPARE(k.c->nobuktiController->text(), expected);
        QCOMPARE(k.notes->text(), QString());
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->tgl(), today);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        // the accounts or items the line search offers
        QCOMPARE(k.c->items().size(), 2);
        QCOMPARE(server->count(k.itemEndpoint), 1);
    }

    void refusingDatabaseLeavesNumberEmpty_data() { addJournalKinds(); }
    void refusingDatabaseLeavesNumberEmpty()
    {
        QFETCH(QString, kind);
        Settings::instance().setDbPassword("not-the-password");
        JournalKind k = journalKind(kind);
        k.c->nobuktiController->setText("stale");
        await(k.initAdd(), 30000);
        QCOMPARE(k.c->nobuktiController->text(), QString());
        const auto toast = TestEnv::get().notifier.lastToast();
        QCOMPARE(toast.title, QString("Error"));
        QVERIFY(!toast.message.contains("not-the-password"));
        QCOMPARE(k.c->items().size(), 2);
        addLine(k, "X", 1, 1);
        QVERIFY(!await(k.save()));
        QCOMPARE(TestEnv::get().notifier.lastToast().message, QString("No. bukti wajib di isi !"));
    }
};

PEMBELIAN_TEST_MAIN(TestJournalNumbers)
#include "test_journal_numbers.moc"
