// Saving, editing, opening and deleting journals and stock documents against
// the scripted REST server: what is posted, in which order, and what the user is told.
#include "core/prefs.h"
#include "support/document_kinds.h"

using Answer = FakeServer::Answer;

class TestJournalSave : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

private slots:
    void init() { server = startScriptedRun(this); }
    void cleanup() { endScriptedRun(server); }

    // equal to the cent, whatever the order the amounts are added in
    void balancedJournalSaves_data()
    {
        QTest::addColumn<QList<double>>("debet");
        QTest::addColumn<QList<double>>("kredit");
        QTest::addColumn<double>("sentDebet");
        QTest::newRow("tenths") << QList<double>{0.1, 0.2, 0} << QList<double>{0, 0, 0.3} << 0.3;
        QTest::newRow("one line both sides") << QList<double>{2500} << QList<double>{2500} << 2500.0;
        QTest::newRow("large amounts") << QList<double>{123456789012.5, 0.25, 0}
                                       << QList<double>{0, 0, 123456789012.75} << 123456789012.75;
        QTest::newRow("nothing entered") << QList<double>{0} << QList<double>{0} << 0.0;
    }
    void balancedJournalSaves()
    {
        QFETCH(QList<double>, debet);
        QFETCH(QList<double>, kredit);
        QFETCH(double, sentDebet);
        KindUnderTest k = kindUnderTest("memo");
        fillForm(k, "MEMO2612B-1");
        k.c->lines()->clear();
        for (int i = 0; i < debet.size(); ++i)
            addLine(k, QString("11%1").arg(i), debet[i], kredit[i]);
        QVERIFY(await(k.save()));
        const auto head = server->requests("tambah_header_memo").first();
        QCOMPARE(head.value("DEBET").toDouble(), sentDebet);
        QCOMPARE(server->count("tambah_detail_memo"), debet.size());
    }

    void openingTakesLinesWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("lines");   // -1: the read fails, saving stays blocked
        QTest::addColumn<double>("sumA"); // debit total, or quantity total
        QTest::addColumn<double>("sumB"); // credit total
        QTest::newRow("memo amounts as numbers and texts")
            << "memo" << QByteArray(R"({"data":[{"NO_ID":4,"ACNO":"1101","NACNO":"Kas","URAIAN":"kas kecil",
                                   "DEBET":"1500","KREDIT":0},
                                   {"NO_ID":"5","ACNO":"4101","NACNO":"Penjualan","URAIAN":null,
                                   "DEBET":0,"KREDIT":"1500.00"}]})")
            << 2 << 1500.0 << 1500.0;
        QTest::newRow("ka stocks") << "ka" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi",
                                        "SATUAN":"KG","QTY":"2.5","STOCKR":10,"FISIK":"12.5"}]})")
                                   << 1 << 2.5 << 0.0;
        QTest::newRow("pk note") << "pk" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BHN":"B1","NA_BHN":"Besi",
                                        "SATUAN":"KG","KET":"a","QTY":7}]})")
                                 << 1 << 7.0 << 0.0;
        QTest::newRow("kb unreadable counted stock")
            << "kb" << QByteArray(R"({"data":[{"NO_ID":4,"KD_BRG":"G1","QTY":1,"STOCKR":1,"FISIK":1},
                                   {"NO_ID":5,"KD_BRG":"G2","QTY":1,"STOCKR":1,"FISIK":"sepuluh"}]})")
            << -1 << 0.0 << 0.0;
        QTest::newRow("memo unreadable reply") << "memo" << QByteArray("<html>") << -1 << 0.0 << 0.0;
    }
    void openingTakesLinesWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reply);
        QFETCH(int, lines);
        QFETCH(double, sumA);
        QFETCH(double, sumB);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "OLD-1");
        server->on("select_detail", Answer::raw(200, "application/json", reply).after(300));
        const QString noteKey = k.isMemo() ? "KET" : "NOTES";
        const Row row{{"NO_BUKTI", "DOC-5"}, {"TGL", "2026-11-03"}, {noteKey, "lama"}};
        auto opening = k.initEdit(row);
        // the old lines are gone before the stored ones arrive, and saving waits for them
        QVERIFY(k.c->lines()->isEmpty());
        QVERIFY(!k.c->isLoaded());
        QCOMPARE(k.notes->text(), QString("lama"));
        QVERIFY(!await(k.edit()));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        notifier().clear();
        await(std::move(opening));

        QCOMPARE(server->requests("select_detail").first().form,
                 (Form{{"cari", "DOC-5"}, {"kolom", "NO_BUKTI"}, {"tabel", k.detailTable}}));
        if (lines < 0) {
            QVERIFY(k.c->lines()->isEmpty());
            QVERIFY(!k.c->isLoaded());
            QCOMPARE(notifier().lastToast().title, QString("Error"));
            QVERIFY(!await(k.edit()));
            QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
            QVERIFY(server->requests("hapus_detail").isEmpty());
            return;
        }
        QVERIFY(k.c->isLoaded());
        DocumentLines *read = k.c->lines();
        QCOMPARE(read->size(), lines);
        QCOMPARE(read->at(0).id, std::optional<int>(4));
        if (k.isMemo()) {
            QCOMPARE(read->textValue(0, "NACNO"), std::optional<QString>("Kas"));
            QCOMPARE(read->at(1).id, std::optional<int>(5));
            QCOMPARE(k.c->sumDebet(), sumA);
            QCOMPARE(k.c->sumKredit(), sumB);
        } else {
            QCOMPARE(k.c->sumQty(), sumA);
        }
        if (kind == "ka") {
            QCOMPARE(read->number(0, "STOCKR"), std::optional<double>(10));
            QCOMPARE(read->number(0, "FISIK"), std::optional<double>(12.5));
        }
        if (kind == "pk")
            QCOMPARE(read->textValue(0, "KET"), std::optional<QString>("a"));
        // the stored journal saves again under its own number and date
        QVERIFY(await(k.edit()));
        const auto head = server->requests(k.headerUpdate).first();
        QCOMPARE(head.value("NO_BUKTI"), QString("DOC-5"));
        QCOMPARE(head.value("TGL"), QString("2026-11-03"));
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
            QCOMPARE(k.c->sumDebet(), 0.0);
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
