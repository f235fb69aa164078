// Journals and stock documents against the scripted REST server: a journal's
// balance as posted, the line a picked item starts, what the register asks for.
#include "core/prefs.h"
#include "support/document_kinds.h"

class TestJournalSave : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

private slots:
    void init() { server = startScriptedRun(this); }
    void cleanup() { endScriptedRun(server); }

    // equal to the sen, whatever the order the amounts are added in; the sums
    // go out as the exact amounts
    void balancedJournalSaves_data()
    {
        QTest::addColumn<QList<double>>("debet");
        QTest::addColumn<QList<double>>("kredit");
        QTest::addColumn<QString>("sentDebet");
        QTest::newRow("tenths") << QList<double>{0.1, 0.2, 0} << QList<double>{0, 0, 0.3} << "0.3";
        QTest::newRow("one line both sides") << QList<double>{2500} << QList<double>{2500} << "2500.0";
        QTest::newRow("large amounts") << QList<double>{123456789012.5, 0.25, 0}
                                       << QList<double>{0, 0, 123456789012.75} << "123456789012.75";
        QTest::newRow("nothing entered") << QList<double>{0} << QList<double>{0} << "0.0";
    }
    void balancedJournalSaves()
    {
        QFETCH(QList<double>, debet);
        QFETCH(QList<double>, kredit);
        QFETCH(QString, sentDebet);
        KindUnderTest k = kindUnderTest("memo");
        fillForm(k, "MEMO2612B-1");
        k.c->lines()->clear();
        for (int i = 0; i < debet.size(); ++i)
            addLine(k, QString("11%1").arg(i), debet[i], kredit[i]);
        QVERIFY(await(k.save()));
        const auto head = server->requests("tambah_header_memo").first();
        QCOMPARE(head.value("DEBET"), sentDebet);
        QCOMPARE(head.value("KREDIT"), sentDebet);
        QCOMPARE(server->count("tambah_detail_memo"), debet.size());
    }

    // one sen off is off, however large the amounts
    void unbalancedJournalIsRefused_data()
    {
        QTest::addColumn<QList<double>>("debet");
        QTest::addColumn<QList<double>>("kredit");
        QTest::newRow("tenths") << QList<double>{0.1, 0.2, 0} << QList<double>{0, 0, 0.31};
        QTest::newRow("large amounts")
            << QList<double>{123456789012.5, 0.25, 0} << QList<double>{0, 0, 123456789012.74};
    }
    void unbalancedJournalIsRefused()
    {
        QFETCH(QList<double>, debet);
        QFETCH(QList<double>, kredit);
        KindUnderTest k = kindUnderTest("memo");
        fillForm(k, "MEMO2612B-1");
        k.c->lines()->clear();
        for (int i = 0; i < debet.size(); ++i)
            addLine(k, QString("11%1").arg(i), debet[i], kredit[i]);
        notifier().clear();
        QVERIFY(!await(k.save()));
        QCOMPARE(notifier().lastToast().message, QString("Total debet dan kredit tidak seimbang"));
        QVERIFY(server->requests().isEmpty());
    }

    // two sums past what an amount holds are no balance, though both are "none"
    void overflowedSumsDoNotBalance()
    {
        KindUnderTest k = kindUnderTest("memo");
        k.c->lines()->clear();
        for (int i = 0; i < 2; ++i)
            addLine(k, QString("11%1").arg(i), 9e16, 9e16);
        DocumentLines *lines = k.c->lines();
        QVERIFY(!lines->amountSum("sumDebet") && !lines->amountSum("sumKredit"));
        QCOMPARE(k.c->rules().refuseLines(*lines), QString("Total debet dan kredit tidak seimbang"));
    }

    // what a picked account or item puts into a new line
    void pickedItemStartsTheLine_data() { kindRows(journalKinds()); }
    void pickedItemStartsTheLine()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        k.c->addKeranjang(offeredItem(k, "A1", QString("catat")));
        k.c->addKeranjang(offeredItem(k, "A1"));
        DocumentLines *l = k.c->lines();
        QCOMPARE(l->size(), 2); // the same item again is a line of its own
        QCOMPARE(l->textValue(0, k.codeKey()), std::optional<QString>("A1"));
        const QList<DocumentValues> sent = k.c->baca_tabeld();
        if (k.isMemo()) {
            QCOMPARE(l->textValue(0, "NACNO"), std::optional<QString>("Akun A1"));
            QCOMPARE(l->textValue(0, "URAIAN"), std::optional<QString>("catat"));
            QCOMPARE(sent[1].value("URAIAN"), QString());
            QCOMPARE(sent[0].value("DEBET"), QString("0.0"));
            QCOMPARE(sent[0].value("KREDIT"), QString("0.0"));
            QCOMPARE(k.c->sumDebet(), rp(0.0));
            return;
        }
        QCOMPARE(sent[0].value("QTY"), QString("0.0"));
        QCOMPARE(sent[0].value("SATUAN"), QString("KG"));
        if (k.isUse()) {
            QCOMPARE(sent[0].value("KET"), QString("catat")); // the material's note
        } else {
            QCOMPARE(sent[0].value("STOCKR"), QString("0.0"));
            QCOMPARE(sent[0].value("FISIK"), QString("0.0"));
            QVERIFY(!sent[0].contains("KET"));
        }
        // only the quantities make the total
        addLine(k, "A2", 4, 100, 96);
        QCOMPARE(k.c->sumQty(), 4.0);
    }

    void registerSendsSearchAndRange_data() { kindRows(journalKinds()); }
    void registerSendsSearchAndRange()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        k.c->searchController->setText("kas & bank");
        await(k.c->initData());
        QCOMPARE(k.c->label, QString("15/12/2026 - 15/12/2026"));
        QCOMPARE(server->requests(k.listEndpoint).first().form,
                 (Form{{"cari", "kas & bank"}, {"tglawal", "2026-12-15"}, {"tglakhir", "2026-12-15"}}));
    }
};

PEMBELIAN_TEST_MAIN(TestJournalSave)
#include "test_journal_save.moc"
