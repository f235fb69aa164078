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

    // a document ready to save: number, date, note and three lines (a
    // balanced journal: 1500 debit against 1000 + 500 credit)
    void fillForm(KindUnderTest &k, const QString &number)
    {
        k.c->nobuktiController->setText(number);
        k.c->setTgl(QDate(2026, 12, 10));
        k.notes->setText("catatan");
        k.c->lines()->clear();
        if (k.isMemo()) {
            addLine(k, "1101", 1500, 0, 0, QString("kas kecil"));
            addLine(k, "2101", 0, 1000);
            addLine(k, "4101", 0, 500);
        } else {
            addLine(k, "B1", 3, 10, 13, QString("ket 1"));
            addLine(k, "B2", 2.5, 1, 2);
            addLine(k, "B3", 1, 0, 1);
        }
    }
    QStringList lineEndpoints(const KindUnderTest &k, int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << k.kind->lineInsert;
        return out;
    }
    QStringList writes() const
    {
        QStringList out = server->endpoints();
        out.removeAll("check_nobukti");
        return out;
    }

private slots:
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
        prefs::setValue("periode", "11/2026");
        freshRun();
    }
    void cleanup()
    {
        delete server;
        server = nullptr;
        prefs::remove("periode");
    }

    void newDocumentPostsHeaderThenLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("firstLine");
        QTest::newRow("memo") << "memo"
                              << "memo" << QStringList{"DOC-7",  "2026-12-10", "catatan", "1500.0",
                                                       "1500.0", "11/2026",    "budi",    "M"}
                              << QStringList{"1",         "DOC-7",  "11/2026", "1101", "Akun 1101",
                                             "kas kecil", "1500.0", "0.0",     "M"};
        const QStringList stockHeader{"DOC-7", "2026-12-10", "catatan", "6.5", "11/2026", "budi"};
        QTest::newRow("ka") << "ka"
                            << "stocka" << (QStringList(stockHeader) << "KA")
                            << QStringList{"1",  "DOC-7", "B1",   "Nama B1", "3.0",
                                           "KG", "10.0",  "13.0", "11/2026", "KA"};
        QTest::newRow("kb") << "kb"
                            << "stockb" << (QStringList(stockHeader) << "KA")
                            << QStringList{"1",  "DOC-7", "B1",   "Nama B1", "3.0",
                                           "KG", "10.0",  "13.0", "11/2026", "KA"};
        QTest::newRow("pk") << "pk"
                            << "stocka" << (QStringList(stockHeader) << "PK")
                            << QStringList{"1",   "DOC-7", "B1",      "Nama B1", "ket 1",
                                           "3.0", "KG",    "11/2026", "PK"};
    }
    void newDocumentPostsHeaderThenLines()
    {
        QFETCH(QString, kind);
        QFETCH(QString, checked);
        QFETCH(QStringList, header);
        QFETCH(QStringList, firstLine);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-7");

        QVERIFY(await(k.save()));

        QCOMPARE(server->endpoints(),
                 QStringList{"check_nobukti"} << k.kind->headerInsert << lineEndpoints(k, 3));
        QCOMPARE(server->requests("check_nobukti").first().form,
                 (Form{{"cari", "DOC-7"}, {"kolom", "NO_BUKTI"}, {"tabel", checked}}));
        const Form head = server->requests(k.kind->headerInsert).first().form;
        QCOMPARE(formKeys(head), k.headerKeys);
        QCOMPARE(formValues(head), header);
        const auto lines = server->requests(k.kind->lineInsert);
        QCOMPARE(formKeys(lines[0].form), k.lineKeys);
        QCOMPARE(formValues(lines[0].form), firstLine);
        QCOMPARE(lines[1].value("REC"), QString("2"));
        QCOMPARE(lines[2].value("REC"), QString("3"));
        if (k.isMemo()) {
            QCOMPARE(lines[1].value("KREDIT"), QString("1000.0"));
            QCOMPARE(lines[2].value("URAIAN"), QString()); // the account had none
        } else {
            QCOMPARE(lines[1].value("QTY"), QString("2.5"));
        }
        QCOMPARE(notifier().shows, 1);
        QCOMPARE(notifier().open, 0);
        QVERIFY(notifier().toasts.isEmpty()); // the form shows its own success dialog
    }

    void editDeletesLinesThenRewrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lineTable");
        QTest::addColumn<QStringList>("firstLine");
        QTest::newRow("memo") << "memo"
                              << "memod" << QStringList{"1",         "X-1",    "11/2026", "1101", "Akun 1101",
                                                        "kas kecil", "1500.0", "0.0",     "M"};
        QTest::newRow("ka") << "ka"
                            << "stockad" << QStringList{"1",  "X-1",  "B1",   "Nama B1", "3.0",
                                                        "KG", "10.0", "13.0", "11/2026", "KA"};
        QTest::newRow("kb") << "kb"
                            << "stockbd" << QStringList{"1",  "X-1",  "B1",   "Nama B1", "3.0",
                                                        "KG", "10.0", "13.0", "11/2026", "KA"};
        QTest::newRow("pk quantity before note")
            << "pk"
            << "pakaid" << QStringList{"1", "X-1", "B1", "Nama B1", "3.0", "ket 1", "KG", "11/2026", "PK"};
    }
    void editDeletesLinesThenRewrites()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lineTable);
        QFETCH(QStringList, firstLine);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "X-1");

        QVERIFY(await(k.edit()));

        QCOMPARE(server->endpoints(),
                 QStringList{"hapus_detail"} << k.kind->headerUpdate << lineEndpoints(k, 3));
        QCOMPARE(server->requests("hapus_detail").first().form,
                 (Form{{"no_bukti", "X-1"}, {"kolom", "NO_BUKTI"}, {"tabel", lineTable}}));
        QCOMPARE(formKeys(server->requests(k.kind->headerUpdate).first().form), k.headerKeys);
        const Form line = server->requests(k.kind->lineInsert).first().form;
        QCOMPARE(formKeys(line), k.updateLineKeys);
        QCOMPARE(formValues(line), firstLine);
        QCOMPARE(notifier().lastToast().title, QString("Success !"));
        QCOMPARE(notifier().lastToast().message, QString("Berhasil mengedit data"));
        QVERIFY(notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("spoil"); // what is done to the filled form
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("memo no number, no lines") << "memo" << 1 << ""
                                                  << "no lines"
                                                  << "Peringatan !"
                                                  << "No. bukti wajib di isi !";
        QTest::newRow("ka no lines") << "ka" << 1 << "KA-1"
                                     << "no lines"
                                     << "Peringatan !"
                                     << "Belum ada detil Transaksi yang di input";
        QTest::newRow("kb staff") << "kb" << 2 << "KA-1"
                                  << ""
                                  << "No Access"
                                  << "";
        QTest::newRow("pk unreadable quantity") << "pk" << 1 << "PK-1"
                                                << "QTY=dua"
                                                << "Peringatan !"
                                                << "Format angka tidak valid";
        QTest::newRow("ka unreadable counted stock") << "ka" << 1 << "KA-1"
                                                     << "FISIK=1..2"
                                                     << "Peringatan !"
                                                     << "Format angka tidak valid";
        QTest::newRow("memo unreadable debit") << "memo" << 1 << "MEMO-1"
                                               << "DEBET=Rp 1.5x"
                                               << "Peringatan !"
                                               << "Format angka tidak valid";
        QTest::newRow("memo debit above credit") << "memo" << 1 << "MEMO-1"
                                                 << "DEBET=Rp 1.501"
                                                 << "Peringatan !"
                                                 << "Total debet dan kredit tidak seimbang";
        QTest::newRow("memo credit above debit by a cent") << "memo" << 1 << "MEMO-1"
                                                           << "KREDIT=Rp 1.000,01"
                                                           << "Peringatan !"
                                                           << "Total debet dan kredit tidak seimbang";
        QTest::newRow("memo unbalanced by a staff") << "memo" << 3 << "MEMO-1"
                                                    << "DEBET=Rp 1"
                                                    << "No Access"
                                                    << "";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, number);
        QFETCH(QString, spoil);
        QFETCH(QString, title);
        QFETCH(QString, message);
        freshRun(role);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, number);
        if (spoil == "no lines") {
            k.c->lines()->clear();
        } else if (!spoil.isEmpty()) {
            // a cell of the second line typed as the form types it
            const QString field = spoil.section('=', 0, 0);
            k.c->lines()->setText(1, k.c->lines()->field(field), spoil.section('=', 1));
        }
        for (bool edit : {false, true}) {
            notifier().clear();
            QVERIFY(!await(edit ? k.edit() : k.save()));
            QCOMPARE(notifier().toasts.size(), 1);
            QCOMPARE(notifier().lastToast().title, title);
            QCOMPARE(notifier().lastToast().message, message);
            QVERIFY(!notifier().lastToast().success);
            QCOMPARE(notifier().shows, 0);
        }
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(k.c->lines()->size(), spoil == "no lines" ? 0 : 3);
    }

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

    void takenNumberStopsTheSave_data() { kindRows(journalKinds()); }
    void takenNumberStopsTheSave()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-3");
        server->on("check_nobukti", Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "DOC-3"}}}));
        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints(), QStringList{"check_nobukti"});
        QCOMPARE(notifier().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notifier().lastToast().message, QString("No bukti 'DOC-3' sudah ada"));
        QCOMPARE(notifier().open, 0);
        QCOMPARE(k.c->lines()->size(), 3);
    }

    // A post that fails part-way tells the user, keeps the form, and the next
    // "Simpan" brings the same document to a whole state.
    void failurePartWayIsRepairedByNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("failAt"); // position of the failing write post
        QTest::addColumn<bool>("partial");
        QTest::newRow("memo third post") << "memo" << false << 2 << true;
        QTest::newRow("pk second post") << "pk" << false << 1 << true;
        QTest::newRow("ka header refused") << "ka" << false << 0 << false;
        QTest::newRow("kb edit header after delete") << "kb" << true << 1 << true;
        QTest::newRow("memo edit last line") << "memo" << true << 4 << true;
    }
    void failurePartWayIsRepairedByNextSave()
    {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        QFETCH(int, failAt);
        QFETCH(bool, partial);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-9");
        int seen = 0;
        const auto failOnce = [&](const FakeServer::Request &) {
            return seen++ == failAt ? Answer::withStatus(500) : Answer();
        };
        for (const QString &ep :
             {k.kind->headerInsert, k.kind->lineInsert, k.kind->headerUpdate, QString("hapus_detail")})
            server->on(ep, failOnce);

        QVERIFY(!await(edit ? k.edit() : k.save()));
        QCOMPARE(writes().size(), failAt + 1); // nothing after the failed post
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "), partial);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(k.c->lines()->size(), 3);
        QCOMPARE(k.c->isStoredIncomplete(), partial && !edit);

        server->clearRequests();
        notifier().clear();
        QVERIFY(await(edit ? k.edit() : k.save()));
        QStringList expected;
        if (edit || partial)
            expected << "hapus_detail" << k.kind->headerUpdate;
        else
            expected << "check_nobukti" << k.kind->headerInsert;
        expected << lineEndpoints(k, 3);
        QCOMPARE(server->endpoints(), expected);
        QVERIFY(!k.c->isStoredIncomplete());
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
                 (Form{{"cari", "DOC-5"}, {"kolom", "NO_BUKTI"}, {"tabel", k.kind->detailTable}}));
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
        const auto head = server->requests(k.kind->headerUpdate).first();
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

    void deletes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("posted");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("toast");
        QTest::newRow("memo manager") << "memo" << 1 << 200 << QJsonValue(0) << true << "";
        QTest::newRow("memo staff") << "memo" << 2 << 200 << QJsonValue(0) << false << "No Access";
        QTest::newRow("memo posted") << "memo" << 1 << 200 << QJsonValue(1) << false << "";
        QTest::newRow("ka posted as text") << "ka" << 1 << 200 << QJsonValue("1") << false << "";
        QTest::newRow("ka refused by the server") << "ka" << 1 << 500 << QJsonValue(0) << false << "";
        QTest::newRow("kb staff") << "kb" << 3 << 200 << QJsonValue(0) << false << "No Access";
        QTest::newRow("kb manager, posted 2") << "kb" << 1 << 200 << QJsonValue(2) << true << "";
        QTest::newRow("pk posted as true") << "pk" << 1 << 200 << QJsonValue(true) << false << "";
        QTest::newRow("pk manager") << "pk" << 1 << 200 << QJsonValue() << true << "";
    }
    void deletes()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, status);
        QFETCH(QJsonValue, posted);
        QFETCH(bool, result);
        QFETCH(QString, toast);
        freshRun(role);
        KindUnderTest k = kindUnderTest(kind);
        QJsonObject row{{"NO_BUKTI", "D-1"}};
        if (!posted.isNull())
            row.insert("POSTED", posted);
        server->on(k.listEndpoint, Answer::rows(QJsonArray{row}));
        await(k.c->select_data());
        const bool kept = k.c->isKept(k.c->rows().first());
        QCOMPARE(kept, posted == QJsonValue(1) || posted == QJsonValue("1") || posted == QJsonValue(true));
        server->clearRequests();
        server->on(k.deleteEndpoint, Answer::withStatus(status));
        QCOMPARE(await(k.remove("D-1")), result);
        const bool sent = role == 1 && !kept;
        QCOMPARE(server->count(k.deleteEndpoint), sent ? 1 : 0);
        if (sent)
            QCOMPARE(server->requests().first().form, (Form{{"no_bukti", "D-1"}}));
        QCOMPARE(server->count(k.listEndpoint), result ? 1 : 0); // reloaded after a delete
        QCOMPARE(notifier().lastToast().title, toast);
    }
};

PEMBELIAN_TEST_MAIN(TestJournalSave)
#include "test_journal_save.moc"
