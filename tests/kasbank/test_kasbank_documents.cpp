// The four cash and bank books against the scripted REST server: what a save,
// an edit, an opened voucher, a refusal and the outputs send and show. One
// table over the four books.
#include "core/prefs.h"
#include "kasbank_fixture.h"
#include "support/print_recorder.h"
#include "support/readers.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

using Answer = FakeServer::Answer;

class TestKasbankDocuments : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    // a voucher ready to save: number, date, account, note and two lines, the
    // second one's amount never typed
    void fillVoucher(BookUnderTest &b, const QString &number)
    {
        b.c->nobuktiController->setText(number);
        b.c->setTgl(QDate(2026, 12, 10));
        b.c->bacnoController->setText("1101");
        b.c->bnamaController->setText("Kas & Bank");
        b.c->ketController->setText("setoran 50% = lunas");
        b.c->data_account_keranjang()->clear();
        addAccountLine(b.c, "4101", "Penjualan", 12345678901.5, QString("faktur J-1"));
        addAccountLine(b.c, "4102", "Pendapatan lain", std::nullopt);
    }
    QStringList lineEndpoints(const BookUnderTest &b, int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << b.lineInsert;
        return out;
    }
    QString documentsFile(const QString &title)
    {
        return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx");
    }
    static Rows storedLines()
    {
        return {Row{{"NO_ID", 31},
                    {"ACNO", "4101"},
                    {"NACNO", "Penjualan"},
                    {"URAIAN", "faktur J-1"},
                    {"JUMLAH", 125000}},
                Row{{"NO_ID", 32},
                    {"ACNO", "6105"},
                    {"NACNO", "Biaya kirim"},
                    {"URAIAN", ""},
                    {"JUMLAH", "25000.00"}}};
    }
    void loadRegister(BookUnderTest &b)
    {
        server->on(b.listEndpoint,
                   Answer::rows(Rows{voucherRow(b.tipe + "2612B-1", "2026-12-14T17:00:00.000Z", 150000, 1),
                                     voucherRow(b.tipe + "2612B-2", "2026-12-15", 2500.5, 0)}));
        await(b.c->initData());
    }

private slots:
    void init() { server = startScriptedRun(this, "11/2026", &printer); }
    void cleanup() { endScriptedRun(server); }

    void saveAndEditPostTheirKeysInOrder_data() { addBooks(); }
    void saveAndEditPostTheirKeysInOrder()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        const QString number = b.tipe + "2612B-3";
        fillVoucher(b, number);

        QVERIFY(await(b.save()));
        QCOMPARE(server->endpoints(), QStringList{"check_nobukti"} << b.headerInsert << lineEndpoints(b, 2));
        QCOMPARE(server->requests("check_nobukti").first().form,
                 (Form{{"cari", number}, {"kolom", "NO_BUKTI"}, {"tabel", b.table}}));
        const Form head = server->requests(b.headerInsert).first().form;
        QCOMPARE(formKeys(head),
                 (QStringList{"nobukti", "tgl", "per", "tipe", "ket", "user", "bacno", "bnama", "jumlah"}));
        // amounts as plain decimals, never in exponent form
        QCOMPARE(formValues(head),
                 (QStringList{number, "2026-12-10", "11/2026", b.tipe, "setoran 50% = lunas", "budi", "1101",
                              "Kas & Bank", "12345678901.5"}));
        const auto lines = server->requests(b.lineInsert);
        const QStringList lineKeys{"rec", "nobukti", "per", "tipe", "acno", "nacno", "uraian", "jumlah"};
        QCOMPARE(formKeys(lines[0].form), lineKeys);
        QCOMPARE(formValues(lines[0].form), (QStringList{"1", number, "11/2026", b.tipe, "4101", "Penjualan",
                                                         "faktur J-1", "12345678901.5"}));
        // an amount never typed goes as 0, a missing description as the empty text
        QCOMPARE(formValues(lines[1].form),
                 (QStringList{"2", number, "11/2026", b.tipe, "4102", "Pendapatan lain", "", "0.0"}));
        QVERIFY(notifier().toasts.isEmpty()); // the form shows its own success dialog
        QCOMPARE(notifier().open, 0);

        server->clearRequests();
        QVERIFY(await(b.edit()));
        QCOMPARE(server->endpoints(), QStringList{"hapus_detail"} << b.headerUpdate << lineEndpoints(b, 2));
        QCOMPARE(server->requests("hapus_detail").first().form,
                 (Form{{"no_bukti", number}, {"kolom", "NO_BUKTI"}, {"tabel", b.tableDetail}}));
        // the update names neither period nor kind
        const Form update = server->requests(b.headerUpdate).first().form;
        QCOMPARE(formKeys(update),
                 (QStringList{"nobukti", "tgl", "ket", "user", "bacno", "bnama", "jumlah"}));
        QCOMPARE(formValues(update), (QStringList{number, "2026-12-10", "setoran 50% = lunas", "budi", "1101",
                                                  "Kas & Bank", "12345678901.5"}));
        QCOMPARE(formKeys(server->requests(b.lineInsert).first().form), lineKeys);
        QCOMPARE(server->requests(b.lineInsert).at(1).value("rec"), QString("2"));
        QCOMPARE(notifier().lastToast().title, QString("Success !"));
        QCOMPARE(notifier().lastToast().message, QString("Berhasil mengedit data"));
    }

    void registerReadsItsOwnBook_data() { addBooks(); }
    void registerReadsItsOwnBook()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        b.c->searchController->setText("toko");
        loadRegister(b);
        QCOMPARE(server->endpoints(), QStringList{b.listEndpoint});
        QCOMPARE(server->last(b.listEndpoint)->form,
                 (Form{{"cari", "toko"}, {"tglawal", "2026-12-15"}, {"tglakhir", "2026-12-15"}}));
        QCOMPARE(b.c->data_book_list().size(), 2);
        QCOMPARE(b.c->label, QString("15/12/2026 - 15/12/2026"));
    }

    void openedVoucherLoadsHeaderLinesAndAccounts_data() { addBooks(); }
    void openedVoucherLoadsHeaderLinesAndAccounts()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        server->on("select_detail", Answer::rows(storedLines()));
        server->on("tampilacc",
                   Answer::rows(Rows{account(1, "1101", "Kas Besar"), account(2, "4101", "Penjualan")}));
        addAccountLine(b.c, "9999", "sisa form lama", 5);
        Row row = voucherRow(b.tipe + "2612B-7", "2024-03-05", 150000);
        row["PER"] = "03/2024";

        await(b.initEdit(row));

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", b.tipe + "2612B-7"}, {"kolom", "NO_BUKTI"}, {"tabel", b.tableDetail}}));
        QCOMPARE(b.c->nobuktiController->text(), b.tipe + "2612B-7");
        QCOMPARE(b.c->tglController->text(), QString("5-3-2024"));
        QCOMPARE(b.c->bacnoController->text(), QString("1101"));
        QCOMPARE(b.c->bnamaController->text(), QString("Kas Besar"));
        QCOMPARE(b.c->ketController->text(), QString("Setoran toko"));
        DocumentLines *lines = b.c->data_account_keranjang();
        QCOMPARE(lines->size(), 2);
        QCOMPARE(lines->textValue(1, "NACNO").value_or("<none>"), QString("Biaya kirim"));
        QCOMPARE(lines->amount(1, "JUMLAH"), std::optional(rp(25000)));
        QCOMPARE(b.c->sumTotal(), rp(150000.0));
        QCOMPARE(b.c->accountList().size(), 2);
        QVERIFY(b.c->isLoaded());

        // saved back unchanged: the stored date and period, the lines renumbered from 1
        server->clearRequests();
        QVERIFY(await(b.edit()));
        QCOMPARE(server->last(b.headerUpdate)->value("tgl"), QString("2024-03-05"));
        QCOMPARE(server->requests(b.lineInsert).first().value("per"), QString("03/2024"));
        QCOMPARE(server->requests(b.lineInsert).at(1).value("jumlah"), QString("25000.0"));
    }

    void failedLineReadBlocksSimpan_data() { addBooks(); }
    void failedLineReadBlocksSimpan()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        server->on("select_detail", Answer::raw(502, "text/html", "<html>bad gateway</html>"));
        await(b.initEdit(voucherRow(b.tipe + "2612B-7")));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(!b.c->isLoaded());
        QVERIFY(b.c->data_account_keranjang()->isEmpty());
        // lines typed meanwhile are not the stored voucher's: saving stays refused
        addAccountLine(b.c, "4101", "Penjualan", 1000);
        server->clearRequests();
        notifier().clear();
        QVERIFY(!await(b.edit()));
        QCOMPARE(notifier().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        QVERIFY(server->requests().isEmpty());
    }

    // A post that fails part-way tells the user and keeps the voucher; the
    // next "Simpan" brings the same voucher to a whole state.
    void failurePartWayIsRepairedByNextSave_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("failAt"); // position of the failing write
        QTest::addColumn<bool>("partial");
        QTest::newRow("bkm second line") << "bkm" << false << 2 << true;
        QTest::newRow("bbm first line") << "bbm" << false << 1 << true;
        QTest::newRow("bkk header refused") << "bkk" << false << 0 << false;
        QTest::newRow("bbk edit, header after delete") << "bbk" << true << 1 << true;
        QTest::newRow("bkm edit, delete refused") << "bkm" << true << 0 << false;
    }
    void failurePartWayIsRepairedByNextSave()
    {
        QFETCH(QString, book);
        QFETCH(bool, edit);
        QFETCH(int, failAt);
        QFETCH(bool, partial);
        BookUnderTest b = bookUnderTest(book);
        fillVoucher(b, "V-9");
        int seen = 0;
        // a 4xx refuses a post; a 5xx may come after it was done
        const auto failOnce = [&](const FakeServer::Request &) {
            return seen++ == failAt ? Answer::withStatus(failAt == 0 ? 400 : 500) : Answer();
        };
        for (const QString &ep : {b.headerInsert, b.lineInsert, b.headerUpdate, QString("hapus_detail")})
            server->on(ep, failOnce);

        QVERIFY(!await(edit ? b.edit() : b.save()));
        QStringList sent = server->endpoints();
        sent.removeAll("check_nobukti");
        QCOMPARE(sent.size(), failAt + 1); // nothing after the failed post
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "), partial);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(b.c->data_account_keranjang()->size(), 2);

        server->clearRequests();
        QVERIFY(await(edit ? b.edit() : b.save()));
        QStringList expected;
        if (edit || partial)
            expected << "hapus_detail" << b.headerUpdate;
        else
            expected << "check_nobukti" << b.headerInsert;
        expected << lineEndpoints(b, 2);
        QCOMPARE(server->endpoints(), expected);
        QCOMPARE(server->requests(b.lineInsert).first().value("nobukti"), QString("V-9"));
        QVERIFY(!b.c->isStoredIncomplete());
    }

    void refusedSaves_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("bkm no number") << "bkm" << 1 << "" << true << false << "Peringatan !"
                                       << "No. bukti wajib di isi !";
        QTest::newRow("bbk no lines") << "bbk" << 1 << "BBK-1" << false << false << "Peringatan !"
                                      << "Belum ada detil Transaksi yang di input";
        QTest::newRow("bkk staff") << "bkk" << 2 << "BKK-1" << true << false << "No Access"
                                   << "";
        QTest::newRow("bbm number taken, blanks kept")
            << "bbm" << 1 << " BBM-1 " << true << true << "Peringatan !"
            << "No bukti ' BBM-1 ' sudah ada";
    }
    void refusedSaves()
    {
        QFETCH(QString, book);
        QFETCH(int, role);
        QFETCH(QString, number);
        QFETCH(bool, lines);
        QFETCH(bool, taken);
        QFETCH(QString, title);
        QFETCH(QString, message);
        freshRun(role);
        BookUnderTest b = bookUnderTest(book);
        fillVoucher(b, number);
        if (!lines)
            b.c->data_account_keranjang()->clear();
        if (taken)
            server->on("check_nobukti", Answer::rows(Rows{Row{{"NO_BUKTI", number}}}));
        QVERIFY(!await(b.save()));
        QCOMPARE(notifier().toasts.size(), 1);
        QCOMPARE(notifier().lastToast().title, title);
        QCOMPARE(notifier().lastToast().message, message);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(server->endpoints(), taken ? QStringList{"check_nobukti"} : QStringList{});
        if (taken)
            QCOMPARE(server->last("check_nobukti")->value("cari"), number);
    }

    void deleteGatesRefuseBeforeTheDatabase_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("bkm staff") << "bkm" << 2 << 0 << "No Access";
        QTest::newRow("bbk staff PJL") << "bbk" << 3 << 0 << "No Access";
        QTest::newRow("bbm posted, manager") << "bbm" << 1 << 1 << "";
    }
    void deleteGatesRefuseBeforeTheDatabase()
    {
        QFETCH(QString, book);
        QFETCH(int, role);
        QFETCH(int, posted);
        QFETCH(QString, toast);
        freshRun(role);
        BookUnderTest b = bookUnderTest(book);
        server->on(b.listEndpoint, Answer::rows(Rows{voucherRow("V-1", "2026-12-15", 100, posted)}));
        await(b.c->initData());
        server->clearRequests();
        // no database is running here: a refusal must not need one
        QVERIFY(!await(b.remove("V-1")));
        QCOMPARE(notifier().lastToast().title, toast);
        QVERIFY(server->requests().isEmpty());
    }

    void exportOfTheBook_data() { addBooks(); }
    void exportOfTheBook()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        loadRegister(b);
        await(b.c->proses_export());
        // each book its own file over the same range
        const QString title = "Laporan " + b.title + " (15122026 - 15122026)";
        const QJsonObject sheet = readers::xlsx(documentsFile(title));
        QVERIFY(!sheet.isEmpty());
        QCOMPARE(readers::xlsxCell(sheet, "A1"), title);
        QCOMPARE(readers::xlsxRow(sheet, 2, 7), (QStringList{"Tanggal", "No bukti", "Account", "Nama Account",
                                                             "Keterangan", "Jumlah", "Status"}));
        QCOMPARE(readers::xlsxRow(sheet, 3, 7),
                 (QStringList{"15/12/2026", b.tipe + "2612B-1", "1101", "Kas Besar", "Setoran toko", "150000",
                              "Posted"}));
        QCOMPARE(readers::xlsxRow(sheet, 4, 7).mid(5), (QStringList{"2500.5", "Belum Posted"}));
        QCOMPARE(sheet.value("max_row").toInt(), 4);
        QCOMPARE(notifier().open, 0);
    }

    void exportAndPrintOfOneVoucher_data() { addBooks(); }
    void exportAndPrintOfOneVoucher()
    {
        QFETCH(QString, book);
        BookUnderTest b = bookUnderTest(book);
        loadRegister(b);
        server->on("select_detail", Answer::rows(storedLines()));
        b.c->setSelectedIndex(0);
        await(b.c->proses_export_detail());
        // the lines come from the voucher's own line table
        QCOMPARE(server->last("select_detail")->value("tabel"), b.tableDetail);
        const QString number = b.tipe + "2612B-1";
        const QJsonObject sheet = readers::xlsx(documentsFile("Bukti " + b.title + " (" + number + ")"));
        QVERIFY(!sheet.isEmpty());
        QCOMPARE(readers::xlsxRow(sheet, 3, 7), (QStringList{"15/12/2026", number, "1101", "Kas Besar",
                                                             "Setoran toko", "150000", "Posted"}));
        QCOMPARE(readers::xlsxRow(sheet, 4, 4), (QStringList{"Account", "Nama Account", "Uraian", "Jumlah"}));
        QCOMPARE(readers::xlsxRow(sheet, 5, 4), (QStringList{"4101", "Penjualan", "faktur J-1", "125000"}));
        QCOMPARE(readers::xlsxRow(sheet, 6, 4), (QStringList{"6105", "Biaya kirim", "", "25000.00"}));
        QCOMPARE(readers::xlsxRow(sheet, 7, 4), (QStringList{"", "", "Total", "150000"}));
        QCOMPARE(notifier().open, 0);

        await(b.c->proses_print());
        QCOMPARE(printer.jobs, 1);
        const QString text = readers::pdfText(printer.pdfPath);
        for (const QString &expected : {number, QString("15/12/2026"), QString("1101"), QString("Kas Besar"),
                                        QString("Setoran toko"), QString("4101"), QString("Biaya kirim"),
                                        QString("faktur"), QString("Rp 125.000"), QString("Rp 150.000")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        QVERIFY(!text.contains("null"));
        QVERIFY(!text.contains("Rp 0"));
    }
};

PEMBELIAN_TEST_MAIN(TestKasbankDocuments)
#include "test_kasbank_documents.moc"
