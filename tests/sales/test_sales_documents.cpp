// Saving, editing, opening, importing and deleting sales documents against
// the scripted REST server: what is posted, in which order, what the user is told.
#include "core/prefs.h"
#include "model/data_jual.h"
#include "sales_fixture.h"

using Answer = FakeServer::Answer;

class TestSalesDocuments : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

    // a document ready to save: number, dates, customer, a cart of three lines
    void fillForm(KindUnderTest &k, const QString &number)
    {
        k.c->nobuktiController->setText(number);
        k.c->setTgl(QDate(2026, 12, 10));
        k.c->setJtempo(QDate(2027, 1, 9));
        k.c->field("KODEC")->setText("C01");
        k.c->field("NAMAC")->setText("Toko & Sons + Co");
        k.c->field("ALAMAT")->setText("Jl. Merdeka 1");
        k.c->field("KOTA")->setText("Bandung");
        k.c->field("NOTES")->clear();
        if (TextField *order = k.c->field("NO_SO"))
            order->setText("SO2612BRG-1");
        if (TextField *note = k.c->field("NO_SJ"))
            note->setText("SJ2612BR-1");
        k.c->lines()->clear();
        putLine(k.c, goodsLine(1, "G1", 1500, 3, "ket 1"));
        putLine(k.c, goodsLine(2, "G2", 2.5, 2.5));
        putLine(k.c, goodsLine(3, "G3", 10, 1));
    }
    static QStringList values(const Form &form)
    {
        QStringList out;
        for (const auto &p : form)
            out << p.second;
        return out;
    }
    bool hasNoAccess()
    {
        for (const auto &t : notifier().toasts)
            if (t.title == "No Access")
                return true;
        return false;
    }
    static QStringList times(int n, const QString &endpoint)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << endpoint;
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
        QTest::addColumn<QString>("headerEndpoint");
        QTest::addColumn<QString>("lineEndpoint");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("header");
        const QStringList customer{"C01", "Toko & Sons + Co", "Jl. Merdeka 1", "Bandung", ""};
        const QStringList totals{"6.5", "4516.25", "4516.25", "budi"};
        QTest::newRow("so")
            << "so"
            << "tambah_header_so"
            << "tambah_detail_so"
            << "so"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026"} + customer + totals << "SO");
        QTest::newRow("sj")
            << "sj"
            << "tambah_header_surat_jalan"
            << "tambah_detail_surat_jalan"
            << "surat"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026", "SO2612BRG-1"} + customer + totals
                << "SJ");
        // the sale's net amount is its total
        QTest::newRow("jl")
            << "jl"
            << "tambah_header_jual"
            << "tambah_detail_jual"
            << "jual"
            << (QStringList{"DOC-7", "2026-12-10", "2027-01-09", "11/2026", "SJ2612BR-1"} + customer + totals
                << "JL");
    }
    void newDocumentPostsHeaderThenLines()
    {
        QFETCH(QString, kind);
        QFETCH(QString, headerEndpoint);
        QFETCH(QString, lineEndpoint);
        QFETCH(QString, table);
        QFETCH(QStringList, header);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-7");

        QVERIFY(await(k.save()));

        // a three-line document: the number test, then four posts
        QCOMPARE(server->endpoints(),
                 (QStringList{"check_nobukti", headerEndpoint} << times(3, lineEndpoint)));
        QCOMPARE(server->requests("check_nobukti").first().form,
                 (Form{{"cari", "DOC-7"}, {"kolom", "NO_BUKTI"}, {"tabel", table}}));
        const Form head = server->requests(headerEndpoint).first().form;
        QCOMPARE(formKeys(head), k.headerKeys);
        QCOMPARE(values(head), header);
        // sent as typed: "&" and "+" reach the server as themselves
        QVERIFY(server->requests(headerEndpoint).first().body.contains("Toko%20%26%20Sons%20%2B%20Co") ||
                server->requests(headerEndpoint).first().body.contains("Toko+%26+Sons+%2B+Co"));

        const auto lines = server->requests(lineEndpoint);
        QCOMPARE(formKeys(lines[0].form), k.lineKeys);
        QCOMPARE(values(lines[0].form), (QStringList{"1", "DOC-7", "G1", "Barang G1", "pcs", "ket 1",
                                                     "1500.0", "3.0", "4500.0", header.last(), "11/2026"}));
        QCOMPARE(lines[1].value("REC"), QString("2"));
        QCOMPARE(lines[1].value("HARGA"), QString("2.5"));
        QCOMPARE(lines[1].value("TOTAL"), QString("6.25"));
        QCOMPARE(lines[2].value("REC"), QString("3"));
        QCOMPARE(lines[2].value("KET"), QString());
        QCOMPARE(notifier().shows, 1);
        QCOMPARE(notifier().open, 0);
        QVERIFY(notifier().toasts.isEmpty()); // the form shows its own success dialog
    }

    void editDeletesLinesThenRewrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lineTable");
        QTest::addColumn<QString>("headerEndpoint");
        QTest::addColumn<QString>("lineEndpoint");
        QTest::newRow("so") << "so"
                            << "sod"
                            << "edit_header_so"
                            << "tambah_detail_so";
        // the delivery note's edit endpoints have no "_jalan"
        QTest::newRow("sj") << "sj"
                            << "suratd"
                            << "edit_header_surat"
                            << "tambah_detail_surat";
        QTest::newRow("jl") << "jl"
                            << "juald"
                            << "edit_header_jual"
                            << "tambah_detail_jual";
    }
    void editDeletesLinesThenRewrites()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lineTable);
        QFETCH(QString, headerEndpoint);
        QFETCH(QString, lineEndpoint);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "X-1");

        QVERIFY(await(k.edit()));

        QCOMPARE(server->endpoints(),
                 (QStringList{"hapus_detail", headerEndpoint} << times(3, lineEndpoint)));
        QCOMPARE(server->requests("hapus_detail").first().form,
                 (Form{{"no_bukti", "X-1"}, {"kolom", "NO_BUKTI"}, {"tabel", lineTable}}));
        QCOMPARE(formKeys(server->requests(headerEndpoint).first().form), k.headerKeys);
        QCOMPARE(formKeys(server->requests(lineEndpoint).first().form), k.lineKeys);
        QCOMPARE(notifier().lastToast().title, QString("Success !"));
        QCOMPARE(notifier().lastToast().message, QString("Berhasil mengedit data"));
        QVERIFY(notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
    }

    // a 500 on the third post: the user is told, the form stays, and the next
    // "Simpan" runs the edit sequence for the same document
    void failedThirdPostIsRepairedByNextSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("repair");
        QTest::newRow("so") << "so"
                            << (QStringList{"hapus_detail", "edit_header_so"}
                                << times(3, "tambah_detail_so"));
        QTest::newRow("sj") << "sj"
                            << (QStringList{"hapus_detail", "edit_header_surat"}
                                << times(3, "tambah_detail_surat"));
        QTest::newRow("jl") << "jl"
                            << (QStringList{"hapus_detail", "edit_header_jual"}
                                << times(3, "tambah_detail_jual"));
    }
    void failedThirdPostIsRepairedByNextSave()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, repair);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-9");
        server->once(k.kind->lineInsert, Answer());
        server->once(k.kind->lineInsert, Answer::withStatus(500));

        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints(), (QStringList{"check_nobukti", k.kind->headerInsert, k.kind->lineInsert,
                                                   k.kind->lineInsert}));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(notifier().lastToast().message.startsWith("Data belum tersimpan lengkap: "));
        QVERIFY(!notifier().lastToast().success);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(k.c->lines()->size(), 3);
        QVERIFY(k.c->isStoredIncomplete());

        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->endpoints(), repair);
        QCOMPARE(server->requests("hapus_detail").first().value("no_bukti"), QString("DOC-9"));
        QCOMPARE(server->requests(repair.at(1)).first().value("NO_BUKTI"), QString("DOC-9"));
        QVERIFY(!k.c->isStoredIncomplete());
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("cart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("so staff") << "so" << 3 << "SO-1" << true << "No Access"
                                  << "";
        QTest::newRow("sj no number, no cart") << "sj" << 1 << "" << false << "Peringatan !"
                                               << "No. bukti wajib di isi !";
        QTest::newRow("jl no cart") << "jl" << 1 << "JL-1" << false << "Peringatan !"
                                    << "Belum ada detil Transaksi yang di input";
        QTest::newRow("jl unreadable price") << "jl" << 1 << "JL-1" << true << "Peringatan !"
                                             << "Format angka tidak valid";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(QString, number);
        QFETCH(bool, cart);
        QFETCH(QString, title);
        QFETCH(QString, message);
        freshRun(role);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, number);
        if (!cart)
            k.c->lines()->clear();
        if (message == "Format angka tidak valid")
            k.c->lines()->setText(1, k.c->lines()->field("HARGA"), "dua ribu");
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
    }

    void takenNumberStopsTheSave()
    {
        KindUnderTest k = kindUnderTest("jl");
        fillForm(k, "JL2612BR-3");
        server->on("check_nobukti", Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "JL2612BR-3"}}}));
        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints(), QStringList{"check_nobukti"});
        QCOMPARE(server->last("check_nobukti")->value("tabel"), QString("jual"));
        QCOMPARE(notifier().lastToast().message, QString("No bukti 'JL2612BR-3' sudah ada"));
        QCOMPARE(notifier().open, 0);
    }

    // an opened document: header texts, its date and due date each from its
    // own column, its stored period, its lines from its own line table
    void openingReadsTheStoredDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lineTable");
        QTest::addColumn<QString>("reference");
        QTest::newRow("so") << "so"
                            << "sod"
                            << "";
        QTest::newRow("sj") << "sj"
                            << "suratd"
                            << "NO_SO";
        QTest::newRow("jl") << "jl"
                            << "juald"
                            << "NO_SJ";
    }
    void openingReadsTheStoredDocument()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lineTable);
        QFETCH(QString, reference);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "OLD");
        server->on("select_detail",
                   Answer::rows(Rows{goodsLine(4, "G4", "15000", "2"), goodsLine(5, "G5", 500.5, 4)}));
        Row row = salesRow("DOC-5", "2026-11-02T17:00:00.000Z", "CV Ñusa Indah");
        row["JTEMPO"] = "2026-12-20";
        row["PER"] = "10/2026";
        row["NO_SO"] = "SO-4";
        row["NO_SJ"] = "SJ-4";
        row["TOTAL"] = 32002;
        await(k.initEdit(row));

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "DOC-5"}, {"kolom", "NO_BUKTI"}, {"tabel", lineTable}}));
        QCOMPARE(k.c->nobuktiController->text(), QString("DOC-5"));
        QCOMPARE(k.c->field("NAMAC")->text(), QString("CV Ñusa Indah"));
        QCOMPARE(k.c->field("TOTAL")->text(), QString("32002"));
        if (!reference.isEmpty())
            QCOMPARE(k.c->field(reference)->text(), rowText(row, reference));
        QCOMPARE(k.c->tglController->text(), QString("3-11-2026"));
        QCOMPARE(k.c->jtempoController->text(), QString("20-12-2026"));
        QCOMPARE(k.c->lines()->size(), 2);
        QCOMPARE(k.c->lines()->number(0, "HARGA"), std::optional<double>(15000));
        QCOMPARE(k.c->sumQty(), 6.0);
        QCOMPARE(k.c->sumTotal(), 32002.0);
        QVERIFY(k.c->isLoaded());

        QVERIFY(await(k.edit()));
        const auto head = server->requests(k.kind->headerUpdate).first();
        QCOMPARE(head.value("TGL"), QString("2026-11-03"));
        QCOMPARE(head.value("JTEMPO"), QString("2026-12-20"));
        QCOMPARE(head.value("PER"), QString("10/2026"));
        QCOMPARE(head.value("NETT"), QString("32002.0"));
    }

    // an order's lines become the note's, a note's lines the sale's
    void importReplacesTheCart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reference");
        QTest::newRow("note from order") << "sj"
                                         << "sod"
                                         << "NO_SO";
        QTest::newRow("sale from note") << "jl"
                                        << "suratd"
                                        << "NO_SJ";
    }
    void importReplacesTheCart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(QString, reference);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-1");
        server->on("select_detail",
                   Answer::rows(Rows{goodsLine(11, "A1", "1500", "2", "biru"), goodsLine(12, "A2", 100, 3)})
                       .after(200));
        const Row picked = salesRow("PICK-4", "2026-12-01", "PT Sinar Jaya");
        auto importing = kind == "sj" ? ctrl<SuratController>()->importDataFromSO(picked)
                                      : ctrl<JualController>()->importDataFromSJ(picked);
        // the lines shown stay until the picked ones arrive; saving waits for them
        QCOMPARE(k.c->lines()->size(), 3);
        QVERIFY(!await(k.save()));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        await(std::move(importing));

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "PICK-4"}, {"kolom", "NO_BUKTI"}, {"tabel", source}}));
        QCOMPARE(k.c->field(reference)->text(), QString("PICK-4"));
        QCOMPARE(k.c->field("KODEC")->text(), QString("C001"));
        QCOMPARE(k.c->field("NAMAC")->text(), QString("PT Sinar Jaya"));
        DocumentLines *cart = k.c->lines();
        QCOMPARE(cart->size(), 2);
        QCOMPARE(cart->at(0).id, std::optional<int>(11));
        QCOMPARE(cart->textValue(0, "KD_BRG"), std::optional<QString>("A1"));
        QCOMPARE(cart->textValue(0, "KET"), std::optional<QString>("biru"));
        QCOMPARE(cart->number(0, "HARGA"), std::optional<double>(1500));
        QCOMPARE(cart->number(0, "TOTAL"), std::optional<double>(3000));
        QCOMPARE(k.c->sumQty(), 5.0);
        QCOMPARE(k.c->sumTotal(), 3300.0);
        // the document keeps its own dates, and its date fields show them
        QCOMPARE(k.c->tgl(), QDate(2026, 12, 10));
        QCOMPARE(k.c->tglController->text(), QString("10-12-2026"));
        QCOMPARE(k.c->jtempoController->text(), QString("9-1-2027"));
        QVERIFY(k.c->isLoaded());
        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->requests(k.kind->headerInsert).first().value("TGL"), QString("2026-12-10"));
        QCOMPARE(server->requests(k.kind->lineInsert).first().value("TOTAL"), QString("3000.0"));
    }

    // a line that cannot be read leaves the cart as it was and says "Error"
    void unreadableImportKeepsTheCart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("sj price not a number")
            << "sj" << QByteArray(R"({"data":[{"NO_ID":1,"KD_BRG":"A1","HARGA":100,"QTY":1},
                                       {"NO_ID":2,"KD_BRG":"A2","HARGA":"seratus","QTY":1}]})");
        QTest::newRow("jl quantity not a number")
            << "jl" << QByteArray(R"({"data":[{"NO_ID":1,"KD_BRG":"A1","HARGA":100,"QTY":"1,5x"}]})");
        QTest::newRow("jl code not a text")
            << "jl" << QByteArray(R"({"data":[{"NO_ID":1,"KD_BRG":7,"HARGA":100,"QTY":1}]})");
        QTest::newRow("sj reply not readable") << "sj" << QByteArray("<html>busy</html>");
    }
    void unreadableImportKeepsTheCart()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reply);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-2");
        server->on("select_detail", Answer::raw(200, "application/json", reply));
        const Row picked = salesRow("PICK-5");
        if (kind == "sj")
            await(ctrl<SuratController>()->importDataFromSO(picked));
        else
            await(ctrl<JualController>()->importDataFromSJ(picked));
        QCOMPARE(k.c->lines()->size(), 3);
        QCOMPARE(k.c->lines()->textValue(0, "KD_BRG"), std::optional<QString>("G1"));
        QCOMPARE(k.c->sumTotal(), 4516.25);
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(!notifier().lastToast().message.isEmpty());
        QVERIFY(!notifier().lastToast().success);
        QVERIFY(k.c->isLoaded());
    }

    // of two picks made quickly the later one stays, whichever answers last
    void laterImportWins_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sj") << "sj";
        QTest::newRow("jl") << "jl";
    }
    void laterImportWins()
    {
        QFETCH(QString, kind);
        KindUnderTest k = kindUnderTest(kind);
        fillForm(k, "DOC-3");
        server->on("select_detail", [](const FakeServer::Request &r) {
            const bool slow = r.value("cari") == "FIRST";
            Answer a = Answer::rows(Rows{goodsLine(1, slow ? "SLOW" : "FAST", 1, 1)});
            return slow ? a.after(300) : a;
        });
        const auto import = [&](const QString &number) {
            Row row = salesRow(number);
            row["KODEC"] = number + "-C";
            return kind == "sj" ? ctrl<SuratController>()->importDataFromSO(row)
                                : ctrl<JualController>()->importDataFromSJ(row);
        };
        auto first = import("FIRST");
        auto second = import("SECOND");
        await(std::move(second));
        await(std::move(first));
        QCOMPARE(k.c->lines()->size(), 1);
        QCOMPARE(k.c->lines()->textValue(0, "KD_BRG"), std::optional<QString>("FAST"));
        QCOMPARE(k.c->field("KODEC")->text(), QString("SECOND-C"));
        QVERIFY(k.c->isLoaded());
    }

    void importOfNoLinesLeavesNothingToSave()
    {
        KindUnderTest k = kindUnderTest("sj");
        fillForm(k, "DOC-4");
        await(ctrl<SuratController>()->importDataFromSO(salesRow("SO-EMPTY")));
        QVERIFY(k.c->lines()->isEmpty());
        QCOMPARE(k.c->sumQty(), 0.0);
        QVERIFY(!await(k.save()));
        QCOMPARE(notifier().lastToast().message, QString("Belum ada detil Transaksi yang di input"));
    }

    // every role deletes, a posted document too
    void deletes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("so staff, posted") << "so" << 3 << 200 << true << QStringList{"hapus_so", "tampil_so"};
        QTest::newRow("sj staff") << "sj" << 2 << 200 << true
                                  << QStringList{"hapus_surat_jalan", "tampil_surat_jalan"};
        QTest::newRow("jl manager, refused") << "jl" << 1 << 500 << false << QStringList{"hapus_jual"};
    }
    void deletes()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, status);
        QFETCH(bool, result);
        QFETCH(QStringList, sent);
        freshRun(role);
        KindUnderTest k = kindUnderTest(kind);
        server->on(k.listEndpoint, Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "D-1"}, {"POSTED", 1}}}));
        await(k.c->select_data());
        server->clearRequests();
        server->on(k.deleteEndpoint, Answer::withStatus(status));
        QCOMPARE(await(k.remove("D-1")), result);
        QCOMPARE(server->endpoints(), sent);
        QCOMPARE(server->requests().first().form, (Form{{"no_bukti", "D-1"}}));
        QVERIFY(!hasNoAccess());
    }
    void registersListTheirRange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("so") << "so"
                            << "tampil_so";
        QTest::newRow("sj") << "sj"
                            << "tampil_surat_jalan";
        QTest::newRow("jl") << "jl"
                            << "tampil_jual";
    }
    void registersListTheirRange()
    {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        KindUnderTest k = kindUnderTest(kind);
        k.c->searchController->setText("maju & co");
        await(k.c->initData());
        QCOMPARE(server->requests(endpoint).first().form,
                 (Form{{"cari", "maju & co"}, {"tglawal", "2026-12-15"}, {"tglakhir", "2026-12-15"}}));
        QCOMPARE(k.c->label, QString("15/12/2026 - 15/12/2026"));
    }

    // the pickers' searches replace the register rows
    void pickerSearches_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("so") << "so"
                            << "cari_so";
        QTest::newRow("sj") << "sj"
                            << "cari_surat_jalan";
        QTest::newRow("jl") << "jl"
                            << "cari_jual";
    }
    void pickerSearches()
    {
        QFETCH(QString, kind);
        QFETCH(QString, endpoint);
        KindUnderTest k = kindUnderTest(kind);
        server->on(k.listEndpoint, Answer::rows(Rows{salesRow("A"), salesRow("B")}));
        await(k.c->select_data());
        server->on(endpoint, Answer::rows(Rows{salesRow("C")}));
        QSignalSpy notified(k.c, &Controller::changed);
        Rows found;
        if (kind == "so")
            found = await(ctrl<SoController>()->selectData("c"));
        else if (kind == "sj")
            found = await(ctrl<SuratController>()->selectData("c"));
        else
            found = await(ctrl<JualController>()->selectData("c"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(server->last(endpoint)->form, (Form{{"cari", "c"}}));
        QCOMPARE(k.c->rows().size(), 1);
        QCOMPARE(rowText(k.c->rows().first(), "NO_BUKTI"), QString("C"));
        QVERIFY(notified.count() > 0);
    }

    void receivablesLookups()
    {
        model_jual m;
        server->on("cari_jual_piu",
                   Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 3}, {"NO_BUKTI", "JL-1"}}}));
        server->on("cari_jual", Answer::rows(QJsonArray{}));
        QCOMPARE(await(m.cari_jual_piu()).size(), 1);
        QCOMPARE(server->last("cari_jual_piu")->form, (Form{{"cari", ""}}));
        QCOMPARE(await(m.cari_jual("")).size(), 0);
        QCOMPARE(server->last("cari_jual")->form, (Form{{"cari", ""}}));
    }

    void dataJualFromRow_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("total");
        QTest::newRow("number") << QByteArray(R"({"NO_ID":4,"NO_BUKTI":"JL-1","NOTES":"a","TOTAL":15000})")
                                << true << 15000.0;
        QTest::newRow("text") << QByteArray(R"({"NO_ID":4,"NO_BUKTI":"JL-1","TOTAL":"15000.50"})") << true
                              << 15000.5;
        QTest::newRow("no total") << QByteArray(R"({"NO_ID":4,"NO_BUKTI":"JL-1"})") << false << 0.0;
        QTest::newRow("total not a number")
            << QByteArray(R"({"NO_BUKTI":"JL-1","TOTAL":"lima"})") << false << 0.0;
        QTest::newRow("id as text") << QByteArray(R"({"NO_ID":"4","NO_BUKTI":"JL-1","TOTAL":1})") << false
                                    << 0.0;
        QTest::newRow("number not a text")
            << QByteArray(R"({"NO_ID":4,"NO_BUKTI":12,"TOTAL":1})") << false << 0.0;
    }
    void dataJualFromRow()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, reads);
        QFETCH(double, total);
        const Row r = QJsonDocument::fromJson(row).object();
        if (!reads) {
            QVERIFY_THROWS_EXCEPTION(RowFormatError, DataJual::fromJson(r));
            return;
        }
        const DataJual d = DataJual::fromJson(r);
        QCOMPARE(d.noid, std::optional<int>(4));
        QCOMPARE(d.no_bukti, std::optional<QString>("JL-1"));
        QCOMPARE(d.total, total);
        QCOMPARE(d.bayar, 0.0);
        const DataJual copy(d.noid, d.no_bukti, d.notes, d.total, 2500.0);
        QCOMPARE(copy.notes, d.notes);
        QCOMPARE(copy.bayar, 2500.0);
    }

    void genericCallsTakeOnlyTheKindsOwnTables()
    {
        model_surat m;
        QVERIFY_THROWS_EXCEPTION(RestError, await(m.select_surat_detail("SJ-1", "sod")));
        QVERIFY_THROWS_EXCEPTION(RestError, await(m.select_surat_detail("SJ-1", "suratd; drop table surat")));
        QVERIFY(server->requests().isEmpty());
    }
};

PEMBELIAN_TEST_MAIN(TestSalesDocuments)
#include "test_sales_documents.moc"
