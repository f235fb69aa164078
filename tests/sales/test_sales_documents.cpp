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

private slots:
    void init() { server = startScriptedRun(this); }
    void cleanup() { endScriptedRun(server); }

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
        QCOMPARE(k.c->lines()->amount(0, "HARGA"), std::optional(rp(15000)));
        QCOMPARE(k.c->sumQty(), 6.0);
        QCOMPARE(k.c->sumTotal(), rp(32002.0));
        QVERIFY(k.c->isLoaded());

        QVERIFY(await(k.edit()));
        const auto head = server->requests(k.headerUpdate).first();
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
        QCOMPARE(cart->amount(0, "HARGA"), std::optional(rp(1500)));
        QCOMPARE(cart->amount(0, "TOTAL"), std::optional(rp(3000)));
        QCOMPARE(k.c->sumQty(), 5.0);
        QCOMPARE(k.c->sumTotal(), rp(3300.0));
        // the document keeps its own dates, and its date fields show them
        QCOMPARE(k.c->tgl(), QDate(2026, 12, 10));
        QCOMPARE(k.c->tglController->text(), QString("10-12-2026"));
        QCOMPARE(k.c->jtempoController->text(), QString("9-1-2027"));
        QVERIFY(k.c->isLoaded());
        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->requests(k.headerInsert).first().value("TGL"), QString("2026-12-10"));
        QCOMPARE(server->requests(k.lineInsert).first().value("TOTAL"), QString("3000.0"));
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
        QCOMPARE(k.c->sumTotal(), rp(4516.25));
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
