// Payments of payables and of receivables against the scripted REST server:
// what is posted in which order, how a stored payment reads back, and what
// the user is told. Every test runs over both kinds.
#include "core/prefs.h"
#include "dues_fixture.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "view/document/document_look.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using Answer = FakeServer::Answer;

class TestPaymentDocuments : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    PaymentKind k;
    RecordingNotifier &notes() { return TestEnv::get().notifier; }

    // the kind of this row, on a fresh run
    void useKind()
    {
        QFETCH(QString, kind);
        k = paymentKind(kind);
    }
    int field(const QString &name) const { return k.cart()->field(name); }
    void typeAmount(int line, const QString &name, const QString &typed)
    {
        k.cart()->setText(line, field(name), typed);
    }
    // a payment of the register, as its list endpoint gives it
    Row paymentRow(const QString &number, int posted = 0) const
    {
        return Row{{"NO_ID", 3},          {"NO_BUKTI", number},      {"TGL", "2026-11-20T17:00:00.000Z"},
                   {k.party.code, "P07"}, {k.party.name, "PT Baja"}, {"ALAMAT", "Jl. Industri 2"},
                   {"KOTA", "Bekasi"},    {"NOTES", "lama"},         {"BAYAR", 500000},
                   {"TOTAL", 1750000},    {"POSTED", posted},        {"PER", "10/2026"},
                   {"USRNM", "sari"}};
    }
    // its lines as select_detail gives them back from the kind's line table
    QJsonArray storedLines() const
    {
        return {QJsonObject{{"NO_ID", 5},
                            {"NO_FAKTUR", k.settled("2611", 1)},
                            {"URAIAN", "kayu jati"},
                            {"TOTAL", "1500000.00"},
                            {"BAYAR", 500000}},
                QJsonObject{{"NO_ID", 6},
                            {"NO_FAKTUR", k.settled("2611", 2)},
                            {"URAIAN", QJsonValue()},
                            {"TOTAL", 250000},
                            {"BAYAR", "0"}}};
    }
    // a payment of the form: a party and two documents, amounts paid typed
    void fillForm(const QString &number)
    {
        k.c->nobuktiController->setText(number);
        k.c->setTgl(QDate(2026, 12, 10));
        k.field(k.party.code)->setText("P01");
        k.field(k.party.name)->setText("Toko & Sons");
        k.field("ALAMAT")->setText("Jl. Merdeka 1");
        k.field("KOTA")->setText("Bandung");
        k.cart()->clear();
        k.c->addKeranjang(k.document(k.settled("2612", 1), 1500000, "kayu"));
        k.c->addKeranjang(k.document(k.settled("2612", 2), "250000.00", QJsonValue(), 2));
        typeAmount(0, "BAYAR", "Rp 1.000.000");
        typeAmount(1, "BAYAR", "250000");
    }
    QStringList writes() const
    {
        QStringList out = server->endpoints();
        out.removeAll("check_nobukti");
        return out;
    }
    QString documentsFile(const QString &title) const
    {
        return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx");
    }
    Form detailForm(const QString &number, const char *numberKey = "cari") const
    {
        return Form{{numberKey, number}, {"kolom", "NO_BUKTI"}, {"tabel", k.detailTable}};
    }

private slots:
    void init() { server = startScriptedRun(this, "11/2026", &printer); }
    void cleanup() { endScriptedRun(server); }

    void newPaymentPostsHeaderThenLines_data() { kindRows(paymentKinds()); }
    void newPaymentPostsHeaderThenLines()
    {
        useKind();
        const QString number = k.number("2612", 4);
        fillForm(number);
        QVERIFY(await(k.save()));

        QCOMPARE(server->endpoints(),
                 (QStringList{"check_nobukti", k.headerInsert, k.lineInsert, k.lineInsert}));
        QCOMPARE(server->last("check_nobukti")->form,
                 (Form{{"cari", number}, {"kolom", "NO_BUKTI"}, {"tabel", k.table}}));
        const Form head = server->last(k.headerInsert)->form;
        QCOMPARE(formKeys(head), k.headerKeys());
        QCOMPARE(formValues(head),
                 (QStringList{number, "2026-12-10", "11/2026", "P01", "Toko & Sons", "Jl. Merdeka 1",
                              "Bandung", "", "1250000.0", "1750000.0", k.flag, "budi"}));
        const auto lines = server->requests(k.lineInsert);
        QCOMPARE(formKeys(lines[0].form), k.lineKeys());
        QCOMPARE(formValues(lines[0].form), (QStringList{"1", number, k.settled("2612", 1), "kayu",
                                                         "1500000.0", "1000000.0", k.flag, "11/2026"}));
        // a document without a note sends the empty text, never "null"
        QCOMPARE(formValues(lines[1].form), (QStringList{"2", number, k.settled("2612", 2), "", "250000.0",
                                                         "250000.0", k.flag, "11/2026"}));
        QCOMPARE(notes().open, 0);
        QVERIFY(notes().toasts.isEmpty());
    }

    void takenNumberIsRefused_data() { kindRows(paymentKinds()); }
    void takenNumberIsRefused()
    {
        useKind();
        const QString number = k.number("2612", 1);
        fillForm(number);
        server->on("check_nobukti", Answer::rows(Rows{Row{{"NO_BUKTI", number}}}));
        QVERIFY(!await(k.save()));
        QVERIFY(toasted("Peringatan !", "No bukti '" + number + "' sudah ada"));
        QVERIFY(writes().isEmpty());
        QCOMPARE(notes().open, 0);
    }

    // an opened payment reads its documents back from NO_FAKTUR and URAIAN;
    // the edit replaces its lines and keeps its own period
    void editReadsTheLinesBackAndReplacesThem_data() { kindRows(paymentKinds()); }
    void editReadsTheLinesBackAndReplacesThem()
    {
        useKind();
        const QString number = k.number("2611", 2);
        server->on("select_detail", Answer::rows(storedLines()));
        server->on(k.allDocuments, Answer::rows(Rows{k.document(k.settled("2611", 1), 1500000),
                                                     k.document(k.settled("2611", 3), 9)}));
        await(k.initEdit(paymentRow(number)));

        QCOMPARE(server->last("select_detail")->form, detailForm(number));
        // editing offers every document
        QCOMPARE(server->last(k.allDocuments)->form, (Form{{"cari", ""}}));
        QCOMPARE(server->count(k.openDocuments), 0);
        QCOMPARE(k.offered().size(), 2);
        DocumentLines *l = k.cart();
        QCOMPARE(l->size(), 2);
        QCOMPARE(l->text(0, field(k.settledKey)), k.settled("2611", 1));
        QCOMPARE(l->text(0, field("NOTES")), QString("kayu jati"));
        QCOMPARE(l->text(1, field("NOTES")), QString());
        QCOMPARE(k.c->sumTotal(), rp(1750000.0));
        QCOMPARE(k.c->sumBayar(), rp(500000.0));
        QCOMPARE(k.field("BAYAR")->text(), QString("500000"));
        QCOMPARE(k.field("NOTES")->text(), QString("lama"));
        QCOMPARE(k.field(k.party.name)->text(), QString("PT Baja"));
        // the date of a zoned text is the local one
        QCOMPARE(k.c->tgl(), QDate(2026, 11, 21));
        QCOMPARE(k.c->tglController->text(), QString("21-11-2026"));

        typeAmount(1, "BAYAR", "100000");
        server->clearRequests();
        QVERIFY(await(k.edit()));
        QCOMPARE(server->endpoints(),
                 (QStringList{"hapus_detail", k.headerUpdate, k.lineInsert, k.lineInsert}));
        QCOMPARE(server->last("hapus_detail")->form, detailForm(number, "no_bukti"));
        const Form head = server->last(k.headerUpdate)->form;
        QCOMPARE(formKeys(head), k.headerKeys());
        QCOMPARE(formValues(head),
                 (QStringList{number, "2026-11-21", "10/2026", "P07", "PT Baja", "Jl. Industri 2", "Bekasi",
                              "lama", "600000.0", "1750000.0", k.flag, "budi"}));
        const auto lines = server->requests(k.lineInsert);
        QCOMPARE(formValues(lines[1].form), (QStringList{"2", number, k.settled("2611", 2), "", "250000.0",
                                                         "100000.0", k.flag, "10/2026"}));
        QVERIFY(toasted("Success !", "Berhasil mengedit data"));
    }

    // until the stored lines are read whole, "Simpan" is refused
    void failedLineReadBlocksTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");
        for (const QString &kind : paymentKinds()) {
            QTest::addRow("%s, server error", qPrintable(kind)) << kind << "500";
            QTest::addRow("%s, a line of the wrong kind", qPrintable(kind)) << kind << "bad line";
        }
    }
    void failedLineReadBlocksTheSave()
    {
        useKind();
        QFETCH(QString, failure);
        if (failure == "500") {
            server->on("select_detail", Answer::raw(500, "text/html", "<h1>down</h1>"));
        } else {
            QJsonArray lines = storedLines();
            lines.append(QJsonObject{{"NO_ID", 7}, {"NO_FAKTUR", "X-9"}, {"TOTAL", "satu juta"}});
            server->on("select_detail", Answer::rows(lines));
        }
        await(k.initEdit(paymentRow(k.number("2611", 2))));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(!notes().lastToast().success);
        QCOMPARE(k.cart()->size(), 0); // whole or not at all
        server->clearRequests();
        QVERIFY(!await(k.edit()));
        QCOMPARE(notes().lastToast().message, QString("Data belum selesai dimuat"));
        QVERIFY(server->requests().isEmpty());
    }

    // a new payment whose header was stored but not every line is repaired
    // under its own number by the next "Simpan"
    void failurePartWayIsRepaired_data() { kindRows(paymentKinds()); }
    void failurePartWayIsRepaired()
    {
        useKind();
        const QString number = k.number("2612", 4);
        fillForm(number);
        server->once(k.lineInsert, Answer());
        server->once(k.lineInsert, Answer::raw(500, "text/html", "gagal"));
        QVERIFY(!await(k.save()));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(notes().lastToast().message.startsWith("Data belum tersimpan lengkap: "));
        QVERIFY(k.c->isStoredIncomplete());
        QCOMPARE(k.cart()->size(), 2); // the form keeps everything
        QCOMPARE(notes().open, 0);

        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->endpoints(),
                 (QStringList{"hapus_detail", k.headerUpdate, k.lineInsert, k.lineInsert}));
        QCOMPARE(server->last(k.headerUpdate)->value("NO_BUKTI"), number);
        QVERIFY(!k.c->isStoredIncomplete());
    }

    // a payment settles a document once
    void sameDocumentTwiceIsRefused_data() { kindRows(paymentKinds()); }
    void sameDocumentTwiceIsRefused()
    {
        useKind();
        const QString first = k.settled("2612", 1);
        k.c->addKeranjang(k.document(first, 1500000));
        k.c->addKeranjang(k.document(first, 1500000));
        QCOMPARE(k.cart()->size(), 1);
        QVERIFY(toasted("Peringatan !", "No bukti '" + first + "' sudah ada"));
        QCOMPARE(k.c->sumTotal(), rp(1500000.0));
        k.c->addKeranjang(k.document(k.settled("2612", 2), 1));
        QCOMPARE(k.cart()->size(), 2);

        // a stored payment that already repeats one is not saved again so
        const QString stored = k.settled("2611", 1);
        QJsonArray twice = storedLines();
        twice.append(QJsonObject{{"NO_ID", 8}, {"NO_FAKTUR", stored}, {"TOTAL", 1}, {"BAYAR", 1}});
        server->on("select_detail", Answer::rows(twice));
        await(k.initEdit(paymentRow(k.number("2611", 2))));
        QCOMPARE(k.cart()->size(), 3);
        notes().clear();
        server->clearRequests();
        QVERIFY(!await(k.edit()));
        QVERIFY(toasted("Peringatan !", "No bukti '" + stored + "' sudah ada"));
        QVERIFY(writes().isEmpty());
        k.cart()->removeLine(2);
        QVERIFY(await(k.edit()));
    }

    // the sums follow every typed amount; an unreadable one is never saved as 0
    void totalsFollowTypedAmounts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("bayar"); // -1: unreadable
        for (const QString &kind : paymentKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, rupiah", n.constData()) << kind << "Rp 5.000" << 5000.0;
            QTest::addRow("%s, plain", n.constData()) << kind << "5000" << 5000.0;
            QTest::addRow("%s, decimal comma", n.constData()) << kind << "2,5" << 2.5;
            QTest::addRow("%s, word", n.constData()) << kind << "lima" << -1.0;
            QTest::addRow("%s, rupiah and letters", n.constData()) << kind << "Rp 5.000x" << -1.0;
        }
    }
    void totalsFollowTypedAmounts()
    {
        useKind();
        QFETCH(QString, typed);
        QFETCH(double, bayar);
        fillForm(k.number("2612", 4));
        QSignalSpy changed(k.c, &Controller::changed);
        typeAmount(1, "BAYAR", typed);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(k.c->sumBayar(), rp(1000000.0 + std::max(bayar, 0.0)));
        QCOMPARE(k.c->sumTotal(), rp(1750000.0));
        typeAmount(0, "TOTAL", "Rp 1.600.000");
        QCOMPARE(k.c->sumTotal(), rp(1850000.0));
        server->clearRequests();
        QCOMPARE(await(k.save()), bayar >= 0);
        if (bayar < 0) {
            QVERIFY(toasted("Peringatan !", "Format angka tidak valid"));
            QVERIFY(server->requests().isEmpty());
        } else {
            QCOMPARE(server->last(k.headerInsert)->value("TOTAL"), QString("1850000.0"));
        }
    }

    // the checks before anything is sent, in their order and words
    void emptyFormsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("message");
        for (const QString &kind : paymentKinds()) {
            const QByteArray n = kind.toUtf8();
            QTest::addRow("%s, add, nothing", n.constData())
                << kind << false << false << "No. bukti wajib di isi !";
            QTest::addRow("%s, add, no line", n.constData())
                << kind << false << true << "Belum ada detail Transaksi yang di input";
            QTest::addRow("%s, edit, no line", n.constData())
                << kind << true << true << "Belum ada detil Transaksi yang di input";
        }
    }
    void emptyFormsAreRefused()
    {
        useKind();
        QFETCH(bool, edit);
        QFETCH(bool, numbered);
        QFETCH(QString, message);
        k.c->nobuktiController->setText(numbered ? k.number("2612", 1) : QString());
        QVERIFY(!await(edit ? k.edit() : k.save()));
        QCOMPARE(notes().toasts.size(), 1);
        QCOMPARE(notes().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notes().lastToast().message, message);
        QCOMPARE(notes().shows, 0);
        QVERIFY(server->requests().isEmpty());
    }

    // a new payment is offered the documents still open; each read as its record
    void newPaymentOffersOpenDocuments_data() { kindRows(paymentKinds()); }
    void newPaymentOffersOpenDocuments()
    {
        useKind();
        server->on(k.openDocuments, Answer::rows(Rows{k.document(k.settled("2612", 1), "1500000.00", "kayu"),
                                                      k.document(k.settled("2612", 2), 250000)}));
        await(k.initAdd());
        QCOMPARE(server->last(k.openDocuments)->form, (Form{{"cari", ""}}));
        QCOMPARE(server->count(k.allDocuments), 0);
        QCOMPARE(k.offered().size(), 2);
        QCOMPARE(k.c->sumTotal(), rp(0.0));

        // a document of the wrong kind spoils the whole answer: the list stays
        server->on(k.openDocuments, Answer::rows(Rows{k.document("X-3", "banyak")}));
        notes().clear();
        await(k.initAdd());
        QVERIFY(toasted("Error", "Angka tidak valid di kolom TOTAL: banyak"));
        QCOMPARE(k.offered().size(), 2);
    }

    // the line search: documents whose number begins with the text, ordered by
    // the text of their totals, at most five, shown in plain decimal
    void documentSearch_data() { kindRows(paymentKinds()); }
    void documentSearch()
    {
        useKind();
        const Rows items{k.document("BL-01", 250000), k.document("bl-02", "1500000.00"),
                         k.document("BL-03", 90),     k.document("BL-04", 250000.5),
                         k.document("BL-05", 3000),   k.document("BL-06", 1e6),
                         k.document("XL-07", 1),      k.document("BL-08", QJsonValue())};
        std::unique_ptr<DocumentFormScreen> form(k.newForm());
        const ItemSearch &s = form->look().search;
        const QList<int> hits = suggestItems(items, s, "bL");
        QStringList totals;
        for (int i : hits)
            totals << s.cell(items[i], "TOTAL");
        // compared as texts: 1000000.0 and 1500000.0 before 250000.0
        QCOMPARE(totals, (QStringList{"0.0", "1000000.0", "1500000.0", "250000.0", "250000.5"}));
        QCOMPARE(s.cell(items[0], "BAYAR"), QString("0.0"));
        QCOMPARE(s.shown, (QStringList{"NO_BUKTI", "NOTES", "TOTAL", "BAYAR"}));
        QVERIFY(suggestItems(items, s, "").isEmpty());
        QCOMPARE(suggestItems(items, s, "xl").size(), 1);
    }

    // adding, editing and deleting are the manager's; a posted payment stays
    void gates_data() { kindRows(paymentKinds()); }
    void gates()
    {
        useKind();
        const QString posted = k.number("2612", 1), open = k.number("2612", 2);
        server->on(k.list, Answer::rows(Rows{paymentRow(posted, 1), paymentRow(open, 0)}));
        await(k.c->initData());
        QCOMPARE(server->last(k.list)->keys(), (QStringList{"cari", "tglawal", "tglakhir"}));
        QVERIFY(!await(k.remove(posted)));
        QCOMPARE(server->count(k.deletion), 0);
        QVERIFY(await(k.remove(open)));
        QCOMPARE(server->last(k.deletion)->form, (Form{{"no_bukti", open}}));

        ctrl<LoginController>()->role_staff = 2;
        notes().clear();
        QVERIFY(!await(k.remove(open)));
        QCOMPARE(notes().lastToast().title, QString("No Access"));
        fillForm(k.number("2612", 4));
        QVERIFY(!await(k.save()));
        QCOMPARE(notes().lastToast().title, QString("No Access"));
        QCOMPARE(server->count(k.deletion), 1);
        QCOMPARE(server->count(k.headerInsert), 0);
    }

    // the print and the one-payment export read its documents and amounts
    // from the kind's line table
    void printAndExportReadTheDocumentsBack_data() { kindRows(paymentKinds()); }
    void printAndExportReadTheDocumentsBack()
    {
        useKind();
        const QString number = k.number("2611", 2);
        server->on(k.list, Answer::rows(Rows{paymentRow(number)}));
        server->on("select_detail", Answer::rows(storedLines()));
        await(k.c->initData());
        k.c->setSelectedIndex(0);
        await(k.c->proses_export_detail());
        QCOMPARE(server->last("select_detail")->form, detailForm(number));
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (" + number + ")"));
        QVERIFY(!book.isEmpty());
        QCOMPARE(readers::xlsxRow(book, 3, 6),
                 (QStringList{"21/11/2026", number, "sari", "PT Baja", "lama", "Belum Diterima"}));
        QCOMPARE(readers::xlsxRow(book, 5, 6),
                 (QStringList{k.settled("2611", 1), "kayu jati", "", "", "1500000.00", "500000"}));
        QCOMPARE(readers::xlsxRow(book, 6, 6),
                 (QStringList{k.settled("2611", 2), "", "", "", "250000", "0"}));
        QCOMPARE(readers::xlsxRow(book, 7, 6), (QStringList{"", "", "", "Jumlah", "1750000", "500000"}));
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notes().open, 0);

        await(k.c->proses_export());
        const QJsonObject list =
            readers::xlsx(documentsFile("Laporan Order Penjualan (15122026 - 15122026)"));
        QCOMPARE(readers::xlsxRow(list, 3, 8), (QStringList{"21/11/2026", number, "sari", "PT Baja", "lama",
                                                            "", "1750000", "Belum Diterima"}));

        await(k.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        const QString text = readers::pdfText(printer.pdfPath);
        for (const QString &expected : {QString("INVOICE ORDER PENJUALAN"), number, QString("PT Baja"),
                                        k.settled("2611", 1), QString("kayu jati"), k.settled("2611", 2),
                                        QString("1.500.000"), QString("250.000"), QString("500.000")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        QVERIFY(!text.contains("null"));
    }
};

PEMBELIAN_TEST_MAIN(TestPaymentDocuments)
#include "test_payment_documents.moc"
