// Saving, editing, opening and deleting purchasing documents against the
// scripted REST server: what is posted, in which order, and what the user is told.
#include "core/prefs.h"
#include "core/settings.h"
#include "support/document_kinds.h"

#include <cmath>

using Answer = FakeServer::Answer;

class TestPurchasingDocuments : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    RecordingNotifier &notifier() { return TestEnv::get().notifier; }

private slots:
    void init() { server = startScriptedRun(this); }
    void cleanup() { endScriptedRun(server); }

    void failingNumberTestClosesOverlay()
    {
        KindUnderTest k = kindUnderTest("bl");
        fillForm(k, "BL2612BH-1");
        server->on("check_nobukti", Answer::raw(502, "text/html", "<html>bad gateway</html>"));
        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints(), QStringList{"check_nobukti"});
        QCOMPARE(notifier().shows, 1);
        QCOMPARE(notifier().open, 0);
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(!notifier().lastToast().success);
    }

    void newFormForgetsTheIncompleteDocument()
    {
        KindUnderTest k = kindUnderTest("po");
        fillForm(k, "DOC-1");
        server->once(k.lineInsert, Answer::withStatus(500));
        QVERIFY(!await(k.save()));
        QVERIFY(k.c->isStoredIncomplete());
        // the repair goes to the stored document, whatever the number field was changed to
        k.c->nobuktiController->setText("DOC-2");
        server->clearRequests();
        QVERIFY(await(k.save()));
        QCOMPARE(server->endpoints().first(), QString("hapus_detail"));
        QCOMPARE(server->requests("hapus_detail").first().value("no_bukti"), QString("DOC-1"));
        QCOMPARE(server->requests(k.headerUpdate).first().value("NO_BUKTI"), QString("DOC-1"));
        QCOMPARE(k.c->nobuktiController->text(), QString("DOC-1"));
        QVERIFY(!k.c->isStoredIncomplete());
        // once whole, another number is a new document again
        k.c->nobuktiController->setText("DOC-3");
        server->clearRequests();
        server->once(k.lineInsert, Answer::withStatus(500));
        QVERIFY(!await(k.save()));
        QCOMPARE(server->endpoints().first(), QString("check_nobukti"));
        QVERIFY(k.c->isStoredIncomplete());
        // a fresh form drops the mark (the count fails here: no database, and says so)
        const quint16 closed = TestEnv::get().closedPort.port();
        Settings::instance().setMysqlPort(closed);
        notifier().clear();
        await(k.initAdd(), 20000);
        QVERIFY(!k.c->isStoredIncomplete());
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().lastToast().message,
                 QString("Database 127.0.0.1:%1 tidak dapat dihubungi: koneksi ditolak").arg(closed));
    }

    void editKeepsDateAndDueDateApart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tgl");
        QTest::addColumn<QString>("jtempo");
        QTest::addColumn<QString>("per");
        QTest::addColumn<QString>("sentTgl");
        QTest::addColumn<QString>("sentJtempo");
        QTest::addColumn<QString>("sentPer");
        QTest::newRow("po own columns") << "po"
                                        << "2026-11-03"
                                        << "2026-12-20"
                                        << "10/2026"
                                        << "2026-11-03"
                                        << "2026-12-20"
                                        << "10/2026";
        QTest::newRow("bl zone to local") << "bl"
                                          << "2026-11-02T17:00:00.000Z"
                                          << "2026-12-19T17:00:00.000Z"
                                          << ""
                                          << "2026-11-03"
                                          << "2026-12-20"
                                          << "11/2026";
        QTest::newRow("bl empty due date") << "bl"
                                           << "2026-11-03 00:00:00"
                                           << ""
                                           << "13/2026"
                                           << "2026-11-03"
                                           << "2026-11-03"
                                           << "11/2026";
        QTest::newRow("tr date only") << "tr"
                                      << "2026-01-05"
                                      << ""
                                      << "01/2026"
                                      << "2026-01-05"
                                      << ""
                                      << "01/2026";
    }
    void editKeepsDateAndDueDateApart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tgl);
        QFETCH(QString, jtempo);
        QFETCH(QString, per);
        QFETCH(QString, sentTgl);
        QFETCH(QString, sentJtempo);
        QFETCH(QString, sentPer);
        KindUnderTest k = kindUnderTest(kind);
        server->on("select_detail",
                   Answer::rows(QJsonArray{
                       QJsonObject{{"NO_ID", 1}, {"KD_BHN", "B1"}, {"HARGA", 2}, {"QTY", 3}, {"TOTAL", 6}}}));
        Row row{{"NO_BUKTI", "DOC-1"}, {"TGL", tgl}, {"NO_PO", "PO-7"}, {"NAMAS", "Toko"}, {"TOTAL", 6}};
        if (!jtempo.isEmpty())
            row.insert("JTEMPO", jtempo);
        if (!per.isEmpty())
            row.insert("PER", per);
        await(k.initEdit(row));
        QCOMPARE(k.c->tgl().toString("yyyy-MM-dd"), sentTgl);
        QCOMPARE(k.c->tglController->text(), k.c->tgl().toString("d-M-yyyy"));
        if (k.hasSupplier()) {
            QCOMPARE(k.c->jtempoController->text(), k.c->jtempo().toString("d-M-yyyy"));
            QCOMPARE(k.supplier("NAMAS")->text(), QString("Toko"));
            QCOMPARE(k.supplier("TOTAL")->text(), QString("6"));
        }
        if (auto *bl = qobject_cast<BelibahanController *>(k.c))
            QCOMPARE(bl->nopoController->text(), QString("PO-7"));

        QVERIFY(await(k.edit()));
        const auto head = server->requests(k.headerUpdate).first();
        QCOMPARE(head.value("NO_BUKTI"), QString("DOC-1"));
        QCOMPARE(head.value("TGL"), sentTgl);
        if (k.hasSupplier())
            QCOMPARE(head.value("JTEMPO"), sentJtempo);
        else
            QVERIFY(!head.has("JTEMPO"));
        QCOMPARE(head.value("PER"), sentPer);
        QCOMPARE(server->requests(k.lineInsert).first().value("PER"), sentPer);
    }

    void unreadableDocumentDateBlocksTheEdit()
    {
        KindUnderTest k = kindUnderTest("po");
        await(k.initEdit(Row{{"NO_BUKTI", "DOC-1"}, {"TGL", "kemarin"}}));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(!k.c->isLoaded());
        QVERIFY(server->requests("select_detail").isEmpty());
    }

    void datePickersSetTheirOwnDate()
    {
        KindUnderTest k = kindUnderTest("po");
        DocumentController *s = k.c;
        s->setTgl(QDate(2026, 3, 5));
        s->setJtempo(QDate(2026, 4, 6));
        QCOMPARE(s->tglController->text(), QString("5-3-2026"));
        QCOMPARE(s->jtempoController->text(), QString("6-4-2026"));
        s->setTgl(QDate(2026, 3, 7));
        QCOMPARE(s->jtempo(), QDate(2026, 4, 6));
        QCOMPARE(s->tgl(), QDate(2026, 3, 7));
    }

    void importFromOrderReplacesTheCart_data()
    {
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("sumQty");
        QTest::addColumn<double>("sumTotal");
        QTest::newRow("two lines") << QJsonArray{QJsonObject{{"NO_ID", "11"},
                                                             {"KD_BHN", "B1"},
                                                             {"NA_BHN", "Besi"},
                                                             {"SATUAN", "KG"},
                                                             {"KET", "x"},
                                                             {"HARGA", "1500"},
                                                             {"QTY", "2"},
                                                             {"TOTAL", 3000}},
                                                 QJsonObject{{"NO_ID", 12},
                                                             {"KD_BHN", "B2"},
                                                             {"NA_BHN", "Baut"},
                                                             {"SATUAN", "PCS"},
                                                             {"HARGA", 100},
                                                             {"QTY", 3}}}
                                   << 2 << 5.0 << 3300.0;
        QTest::newRow("no lines") << QJsonArray{} << 0 << 0.0 << 0.0;
    }
    void importFromOrderReplacesTheCart()
    {
        QFETCH(QJsonArray, lines);
        QFETCH(int, count);
        QFETCH(double, sumQty);
        QFETCH(double, sumTotal);
        auto *c = ctrl<BelibahanController>();
        c->setTgl(QDate(2026, 12, 12));
        c->setJtempo(QDate(2027, 1, 12));
        addLine(c, "OLD", 5, 5);
        server->on("select_detail", Answer::rows(lines));
        const Row order{{"NO_BUKTI", "PO2612BH-4"},
                        {"TGL", "2026-12-01"},
                        {"JTEMPO", "2026-12-31"},
                        {"KODES", "S01"},
                        {"NAMAS", "Toko"}};
        await(c->importDataFromPO(order));

        QCOMPARE(server->requests("select_detail").first().form,
                 (Form{{"cari", "PO2612BH-4"}, {"kolom", "NO_BUKTI"}, {"tabel", "pod"}}));
        QCOMPARE(c->nopoController->text(), QString("PO2612BH-4"));
        QCOMPARE(c->kodesController->text(), QString("S01"));
        QCOMPARE(c->namasController->text(), QString("Toko"));
        QCOMPARE(c->data_bhn_keranjang()->size(), count);
        QCOMPARE(c->sumQty(), sumQty);
        QCOMPARE(c->sumTotal(), rp(sumTotal));
        if (count > 0) {
            QCOMPARE(c->data_bhn_keranjang()->at(0).id, std::optional<int>(11));
            QCOMPARE(c->data_bhn_keranjang()->amount(0, "HARGA"), std::optional(rp(1500)));
            // the line total is the price times the quantity, whatever the order stored
            QCOMPARE(c->data_bhn_keranjang()->amount(0, "TOTAL"), std::optional(rp(3000)));
        }
        // the purchase keeps its own dates, and its fields show them
        QCOMPARE(c->tgl(), QDate(2026, 12, 12));
        QCOMPARE(c->tglController->text(), QString("12-12-2026"));
        QCOMPARE(c->jtempo(), QDate(2027, 1, 12));
        QVERIFY(c->isLoaded());
    }

    // a stored line that cannot be read takes none of them: the cart stays and "Error" says why
    void anUnreadableImportKeepsTheCart()
    {
        auto *c = ctrl<BelibahanController>();
        addLine(c, "OLD", 5, 5);
        server->on("select_detail",
                   Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 11}, {"KD_BHN", "B1"}, {"QTY", 2}},
                                           QJsonObject{{"NO_ID", 12}, {"KD_BHN", "B2"}, {"QTY", "dua"}}}));
        await(c->importDataFromPO(Row{{"NO_BUKTI", "PO2612BH-4"}}));
        QCOMPARE(c->data_bhn_keranjang()->size(), 1);
        QCOMPARE(c->data_bhn_keranjang()->text(0, c->data_bhn_keranjang()->field("KD_BHN")), QString("OLD"));
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QCOMPARE(notifier().lastToast().message, QString("Angka tidak valid di kolom QTY: dua"));
        QVERIFY(c->isLoaded());
    }

    // an edit whose lines could not be read stays blocked, whatever is imported into it
    void importIntoUnreadEditKeepsSaveBlocked_data()
    {
        QTest::addColumn<bool>("importOk");
        QTest::newRow("import read") << true;
        QTest::newRow("import failed") << false;
    }
    void importIntoUnreadEditKeepsSaveBlocked()
    {
        QFETCH(bool, importOk);
        auto *c = ctrl<BelibahanController>();
        server->once("select_detail", Answer::raw(500, "text/plain", "down"));
        await(c->initData_editBelibahan(Row{{"NO_BUKTI", "BL-1"}, {"TGL", "2026-12-01"}}));
        QVERIFY(!c->isLoaded());
        if (importOk)
            server->once("select_detail", Answer::rows(QJsonArray{QJsonObject{
                                              {"NO_ID", 1}, {"KD_BHN", "B1"}, {"HARGA", 5}, {"QTY", 2}}}));
        else
            server->once("select_detail", Answer::raw(200, "application/json", "{}"));
        await(c->importDataFromPO(Row{{"NO_BUKTI", "PO-1"}}));
        QCOMPARE(c->lines()->size(), importOk ? 1 : 0);
        notifier().clear();
        server->clearRequests();
        QVERIFY(!await(c->editBelibahan()));
        QCOMPARE(notifier().lastToast().message, QString("Data belum selesai dimuat"));
        QVERIFY(server->requests().isEmpty());
    }

    void registerOpensOnToday()
    {
        KindUnderTest k = kindUnderTest("po");
        k.c->searchController->setText("besi");
        k.c->rangeComplete = false;
        await(k.c->initData());
        QCOMPARE(k.c->label, QString("15/12/2026 - 15/12/2026"));
        QCOMPARE(server->requests("tampil_po_bahan").first().form, (Form{{"cari", "besi"},
                                                                         {"tglawal", "2026-12-15"},
                                                                         {"tglakhir", "2026-12-15"},
                                                                         {"periode", "11/2026"}}));
        QVERIFY(!k.c->rangeComplete); // kept, as is the search text
        KindUnderTest tr = kindUnderTest("tr");
        await(tr.c->initData());
        QCOMPARE(formKeys(server->requests("tampil_terimabahan").first().form),
                 (QStringList{"cari", "tglawal", "tglakhir"}));
    }

    void dateRangeSelection_data()
    {
        QTest::addColumn<int>("selKind");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("tglawal");
        QTest::addColumn<bool>("notifies");
        const QDate a(2024, 2, 1), b(2024, 2, 10);
        QTest::newRow("range") << int(DateSelection::Kind::Range) << a << b << "01/02/2024 - 10/02/2024"
                               << true << "2024-02-01" << true;
        QTest::newRow("start only") << int(DateSelection::Kind::Range) << a << QDate()
                                    << "01/02/2024 - 01/02/2024" << false << "2026-12-15" << true;
        QTest::newRow("single") << int(DateSelection::Kind::Single) << a << a << "15/12/2026 - 15/12/2026"
                                << false << "2026-12-15" << true;
        QTest::newRow("none") << int(DateSelection::Kind::None) << QDate() << QDate()
                              << "15/12/2026 - 15/12/2026" << true << "2026-12-15" << false;
    }
    void dateRangeSelection()
    {
        QFETCH(int, selKind);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, label);
        QFETCH(bool, complete);
        QFETCH(QString, tglawal);
        QFETCH(bool, notifies);
        auto *c = ctrl<BelibahanController>();
        await(c->initData());
        server->clearRequests();
        QSignalSpy notified(c, &Controller::changed);
        c->onSelectionChanged(DateSelection{DateSelection::Kind(selKind), start, end});
        QCOMPARE(c->label, label);
        QCOMPARE(c->rangeComplete, complete);
        QCOMPARE(c->tglawal, tglawal);
        QCOMPARE(notified.count(), notifies ? 1 : 0);
        QVERIFY(server->requests().isEmpty()); // choosing never reloads
    }

    void selectionFollowsItsDocument()
    {
        auto *c = ctrl<PobahanController>();
        const QJsonObject a{{"NO_BUKTI", "A"}}, b{{"NO_BUKTI", "B"}}, cc{{"NO_BUKTI", "C"}};
        server->once("tampil_po_bahan", Answer::rows(QJsonArray{a, b, cc}));
        await(c->select_data());
        c->setSelectedIndex(1);
        QCOMPARE(rowText(*c->selectedRow(), "NO_BUKTI"), QString("B"));
        // a reload that moves B keeps it selected at its new place
        server->once("tampil_po_bahan", Answer::rows(QJsonArray{cc, b}));
        await(c->select_data());
        QCOMPARE(c->selectedIndex(), std::optional<int>(1));
        // a search without B clears the selection; B coming back does not revive it
        server->once("cari_po_bahan", Answer::rows(QJsonArray{a}));
        await(c->selectData(""));
        QVERIFY(!c->selectedIndex());
        server->once("tampil_po_bahan", Answer::rows(QJsonArray{a, b}));
        await(c->select_data());
        QVERIFY(!c->selectedIndex());
        c->setSelectedIndex(7); // out of range: none
        QVERIFY(!c->selectedRow());
        c->setSelectedIndex(0);
        await(c->initData());
        QVERIFY(!c->selectedIndex());
    }

    // a reload finds the tapped document again by its number and its NO_ID
    // (either alone where the row has only one), wherever the new rows hold
    // it, or lets it go
    void selectionFollowsItsDocumentByIdentity_data()
    {
        // the rows' numbers, each with the NO_ID of its letter; "B:7" number B
        // with NO_ID 7; "#n" a row with only NO_ID n
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("found"); // -1: none
        const QStringList abc{"A", "B", "C"};
        QTest::newRow("the same rows") << abc << 1 << abc << 1;
        QTest::newRow("rows inserted before it") << abc << 1 << QStringList{"X", "Y", "A", "B", "C"} << 3;
        QTest::newRow("rows removed before it") << abc << 2 << QStringList{"B", "C"} << 1;
        QTest::newRow("moved to the end") << abc << 0 << QStringList{"C", "B", "D", "A"} << 3;
        QTest::newRow("the first of its number") << abc << 1 << QStringList{"B", "B"} << 0;
        QTest::newRow("gone") << abc << 1 << QStringList{"A", "C"} << -1;
        QTest::newRow("no rows") << abc << 0 << QStringList{} << -1;
        QTest::newRow("by NO_ID") << QStringList{"#1", "#2", "#3"} << 1 << QStringList{"#5", "#2"} << 1;
        QTest::newRow("NO_ID gone") << QStringList{"#1", "#2"} << 1 << QStringList{"#1", "#3"} << -1;
        QTest::newRow("nothing tapped") << abc << -1 << abc << -1;
        QTest::newRow("a shared number, reordered")
            << QStringList{"B:1", "B:2"} << 1 << QStringList{"B:2", "B:1"} << 0;
        QTest::newRow("a shared number, the tapped one gone")
            << QStringList{"B:1", "B:2"} << 0 << QStringList{"B:2", "C:3"} << -1;
        QTest::newRow("its NO_ID under another number") << QStringList{"A:1"} << 0 << QStringList{"B:1"} << -1;
    }
    void selectionFollowsItsDocumentByIdentity()
    {
        QFETCH(QStringList, before);
        QFETCH(int, tapped);
        QFETCH(QStringList, after);
        QFETCH(int, found);
        auto rowsOf = [](const QStringList &numbers, int posted) {
            QJsonArray out;
            for (int i = 0; i < numbers.size(); ++i) {
                const QString &n = numbers[i];
                const QStringList parts = n.split(':');
                const int id = parts.size() > 1 ? parts[1].toInt() : 100 + n.at(0).unicode();
                out.append(n.startsWith('#')
                               ? QJsonObject{{"NO_ID", n.mid(1).toInt()}, {"POSTED", posted}}
                               : QJsonObject{{"NO_ID", id}, {"NO_BUKTI", parts[0]}, {"POSTED", posted}});
            }
            return out;
        };
        auto *c = ctrl<PobahanController>();
        server->once("tampil_po_bahan", Answer::rows(rowsOf(before, 0)));
        await(c->select_data());
        c->setSelectedIndex(tapped < 0 ? std::nullopt : std::optional<int>(tapped));
        server->once("tampil_po_bahan", Answer::rows(rowsOf(after, 1)));
        QSignalSpy notified(c, &Controller::changed);
        await(c->select_data());
        QCOMPARE(notified.count(), 1);
        QCOMPARE(c->selectedIndex(), found < 0 ? std::nullopt : std::optional<int>(found));
        if (found >= 0) // the selected row is the new one, posted state and all
            QCOMPARE(*c->selectedRow(), c->rows().at(found));
        else
            QVERIFY(!c->selectedRow());
    }

    void newestListRequestWins()
    {
        auto *c = ctrl<TerimabhnController>();
        server->on("tampil_terimabahan", [](const FakeServer::Request &r) {
            const QString cari = r.value("cari");
            return Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", cari}}}).after(cari == "b" ? 400 : 0);
        });
        c->searchController->setText("b");
        auto older = c->select_data();
        c->searchController->setText("be");
        await(c->select_data());
        await(std::move(older));
        QCOMPARE(c->data_terimabhn_list().size(), 1);
        QCOMPARE(rowText(c->data_terimabhn_list().first(), "NO_BUKTI"), QString("be"));
    }

    void failedLoadKeepsTheRows()
    {
        auto *c = ctrl<BelibahanController>();
        server->once("cari_beli_bahan", Answer::rows(QJsonArray{QJsonObject{{"NO_BUKTI", "A"}}}));
        QCOMPARE(await(c->selectData("a")).size(), 1);
        QCOMPARE(server->last("cari_beli_bahan")->form, (Form{{"cari", "a"}}));
        server->on("tampil_beli_bahan", Answer::raw(500, "text/plain", "down"));
        await(c->select_data());
        QCOMPARE(c->data_belibahan_list().size(), 1);
        QCOMPARE(notifier().lastToast().title, QString("Error"));
        QVERIFY(!notifier().lastToast().success);
        // a burst of failing searches is told once
        await(c->select_data());
        await(c->select_data());
        QCOMPARE(notifier().toasts.size(), 1);
    }

    void payablesSearches()
    {
        model_belibahan m;
        server->on("cari_beli_bahan_hut",
                   Answer::rows(QJsonArray{QJsonObject{{"NO_ID", 3}, {"NO_BUKTI", "BL-1"}}}));
        QCOMPARE(await(m.cari_belibahan_hut()).size(), 1);
        QCOMPARE(server->last("cari_beli_bahan_hut")->form, (Form{{"cari", ""}}));
    }

    void genericCallsTakeOnlyTheKindsOwnTables()
    {
        model_pobahan m;
        QVERIFY_THROWS_EXCEPTION(RestError, await(m.select_po_bahan_detail("PO-1", "user; drop table po")));
        QVERIFY_THROWS_EXCEPTION(RestError, await(m.select_po_bahan_detail("PO-1", "belid")));
        QVERIFY(server->requests().isEmpty());
        await(m.select_po_bahan_detail("PO-1", "po"));
        QCOMPARE(server->last("select_detail")->value("tabel"), QString("po"));
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingDocuments)
#include "test_purchasing_documents.moc"
