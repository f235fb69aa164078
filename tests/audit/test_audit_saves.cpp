// Saving purchasing documents when the repair of an incomplete one fails again.
#include "core/prefs.h"
#include "support/document_kinds.h"

using Answer = FakeServer::Answer;

class TestAuditSaves : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

private slots:
    void init() { server = startScriptedRun(this, QString()); }
    void cleanup() { endScriptedRun(server); }

    // a document stored without all its lines stays reported as incomplete
    // when its repair fails at the first step, and the next save repairs it
    void failedRepairStillSaysIncomplete_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("po") << "po";
        QTest::newRow("tr") << "tr";
    }
    void failedRepairStillSaysIncomplete()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("DOC-7");
        addLine(k.c, "B1", 10, 1);
        addLine(k.c, "B2", 20, 2);
        server->once(k.lineInsert, Answer());
        server->once(k.lineInsert, Answer::withStatus(500));
        QVERIFY(!await(k.save()));
        QVERIFY(k.c->isStoredIncomplete());

        server->once("hapus_detail", Answer::withStatus(503));
        notifier().clear();
        QVERIFY(!await(k.save()));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "));
        QVERIFY(!notifier().lastToast().success);
        QVERIFY(k.c->isStoredIncomplete());
        QCOMPARE(notifier().open, 0);

        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->endpoints(),
                 (QStringList{"hapus_detail", k.headerUpdate, k.lineInsert, k.lineInsert}));
        QVERIFY(!k.c->isStoredIncomplete());
    }

    // readable amounts whose product is beyond a double would be sent as a total of 0
    void totalBeyondRangeIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("po") << "po";
        QTest::newRow("bl") << "bl";
    }
    void totalBeyondRangeIsRefused()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        k.c->nobuktiController->setText("DOC-8");
        addLine(k.c, "B1", 1e15, 1e200);
        for (bool edit : {false, true}) {
            notifier().clear();
            QVERIFY(!await(edit ? k.edit() : k.save()));
            QCOMPARE(notifier().lastToast().title, QString("Peringatan !"));
            QCOMPARE(notifier().lastToast().message, QString("Format angka tidak valid"));
            QCOMPARE(notifier().shows, 0);
        }
        QVERIFY(server->requests().isEmpty());
    }

    // a register row without a number would ask the server to delete "" and read as deleted
    void deleteWithoutNumberSendsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::newRow("po empty") << "po"
                                  << "";
        QTest::newRow("bl blank") << "bl"
                                  << "  ";
        QTest::newRow("tr empty") << "tr"
                                  << "";
    }
    void deleteWithoutNumberSendsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, number);
        KindUnderTest k = kindUnderTest(kind);
        QVERIFY(!await(k.remove(number)));
        QVERIFY(server->requests().isEmpty());
    }
};

PEMBELIAN_TEST_MAIN(TestAuditSaves)
#include "test_audit_saves.moc"
