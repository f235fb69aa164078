#include "core/settings.h"
#include "master_fixture.h"

#include <QSignalSpy>

// The paged master-data mechanism, driven through the controllers of all five kinds.
class TestMasterControllers : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;
    FakeTable table;
    RecordingNotifier &notes = TestEnv::get().notifier;

    MasterDataController *open(const QString &name, int rows)
    {
        const KindCase &k = kind(name);
        table.rows = FakeTable::make(k, rows);
        table.install(*server, k);
        MasterDataController *c = k.controller();
        await(c->initData());
        // a numbered register opens on every record: its first page is one move away
        if (k.numbered)
            await(c->selectDataPaginate(true));
        return c;
    }
    void addKinds()
    {
        QTest::addColumn<QString>("name");
        for (const KindCase &k : kinds())
            QTest::newRow(qPrintable(k.name)) << k.name;
    }
    void addPagedKinds()
    {
        QTest::addColumn<QString>("name");
        for (const KindCase &k : pagedKinds())
            QTest::newRow(qPrintable(k.name)) << k.name;
    }
    // the reload a save or delete starts without waiting for it
    void waitForReload(const KindCase &k, int countsBefore)
    {
        QTRY_VERIFY(server->count(k.count) > countsBefore);
        QVERIFY(settled());
    }

private slots:
    void init()
    {
        TestEnv::get().freshScope();
        notes.clear();
        server = std::make_unique<FakeServer>();
        server->useForClient();
        Settings::instance().setRestTimeoutMs(30000);
    }
    void cleanup()
    {
        // every reload in flight lands before the scope goes
        QVERIFY(settled());
    }

    void openingAnEmptyTable_data() { addKinds(); }
    void openingAnEmptyTable()
    {
        QFETCH(QString, name);
        MasterDataController *c = open(name, 0);
        QVERIFY(c->list().isEmpty());
        QCOMPARE(c->total, 0);
        QCOMPARE(c->page, 0.0);
        QCOMPARE(c->page_index, 0);
        QCOMPARE(c->offset, 0);
        QCOMPARE(c->c_page.text(), "1");
        QCOMPARE(c->limit, 10);
        QCOMPARE(c->limitItems.size(), 4);
        QCOMPARE(c->limitItems.at(3).label, "100");
        QVERIFY(!c->canPrevious());
        QVERIFY(!c->canNext());
        const auto req = server->requests(kind(name).page).first();
        QCOMPARE(req.keys(), (QStringList{"cari", "offset", "limit"}));
    }

    // two and a half pages: three pages, Next and Previous as far as they go
    void pagingFooter_data() { addPagedKinds(); }
    void pagingFooter()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        const int L = k.limit();
        const auto showing = [](int a, int b, int n) {
            return QString("Showing %1 to %2 of %3 entries").arg(a).arg(b).arg(n);
        };
        MasterDataController *c = open(name, L * 5 / 2);
        const int n = L * 5 / 2;
        QCOMPARE(c->limit, L);
        QCOMPARE(c->footerText(), showing(1, L, n));
        QCOMPARE(c->page, 2.5);
        QVERIFY(!c->canPrevious());
        QVERIFY(c->canNext());
        await(c->nextPage());
        QCOMPARE(c->footerText(), showing(L + 1, 2 * L, n));
        QCOMPARE(c->c_page.text(), "2");
        QVERIFY(c->canPrevious() && c->canNext());
        await(c->nextPage());
        QCOMPARE(c->footerText(), showing(2 * L + 1, n, n));
        // a numbered register numbers each page from 1
        QCOMPARE(c->rowNumber(0), k.numbered ? 1 : 2 * L + 1);
        QCOMPARE(c->list().size(), L / 2);
        QVERIFY(!c->canNext());
        const int pages = server->count(k.page);
        await(c->nextPage()); // grey: does nothing
        QCOMPARE(server->count(k.page), pages);
        await(c->previousPage());
        await(c->previousPage());
        QCOMPARE(c->c_page.text(), "1");
        await(c->previousPage());
        QCOMPARE(server->count(k.page), pages + 2);
        QCOMPARE(sentOffsets(*server, k), (QList<int>{0, L, 2 * L, L, 0}));
        QCOMPARE(server->last(k.page)->value("limit"), QString::number(L));
    }

    void exactPagesEndWithoutNext()
    {
        MasterDataController *c = open("customer", 20);
        await(c->nextPage());
        QCOMPARE(c->footerText(), "Showing 11 to 20 of 20 entries");
        QVERIFY(!c->canNext());
    }

    void pageSizeGoesBackToPageOne()
    {
        MasterDataController *c = open("bahan", 120);
        await(c->nextPage());
        await(c->nextPage());
        await(c->setPageSize(50));
        QCOMPARE(c->offset, 0);
        QCOMPARE(c->page_index, 0);
        QCOMPARE(c->c_page.text(), "1");
        QCOMPARE(c->list().size(), 50);
        QCOMPARE(c->footerText(), "Showing 1 to 50 of 120 entries");
        const auto last = *server->last("bahanpaginate");
        QCOMPARE(last.value("offset"), "0");
        QCOMPARE(last.value("limit"), "50");
        await(c->previousPage()); // on page 1 again: nothing, never a negative offset
        QVERIFY(std::ranges::all_of(sentOffsets(*server, kind("bahan")), [](int o) { return o >= 0; }));
    }

    // the page field: a whole number from 1 picks that page; anything else is page 1
    void pageField_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<bool>("loads");
        QTest::newRow("3 on page 1") << 1 << "3" << 2 << "3" << true;
        QTest::newRow("' 03 ' on page 1") << 1 << " 03 " << 2 << "3" << true;
        QTest::newRow("abc on page 1") << 1 << "abc" << 0 << "abc" << false;
        QTest::newRow("0 on page 1") << 1 << "0" << 0 << "0" << false;
        QTest::newRow("-2 on page 1") << 1 << "-2" << 0 << "-2" << false;
        QTest::newRow("empty on page 1") << 1 << "" << 0 << "" << false;
        QTest::newRow("abc on page 2") << 2 << "abc" << 0 << "1" << true;
        QTest::newRow("0 on page 2") << 2 << "0" << 0 << "1" << true;
        QTest::newRow("-2 on page 2") << 2 << "-2" << 0 << "1" << true;
        QTest::newRow("the page shown") << 2 << "2" << 1 << "2" << false;
        QTest::newRow("past the end") << 1 << "99" << 98 << "99" << true;
        // the offset of page 2147483647 would not fit an int: the last page that fits
        QTest::newRow("far past the end") << 1 << "2147483647" << 214748363 << "214748364" << true;
    }
    void pageField()
    {
        QFETCH(int, startPage);
        QFETCH(QString, typed);
        QFETCH(int, pageIndex);
        QFETCH(QString, fieldAfter);
        QFETCH(bool, loads);
        MasterDataController *c = open("account", 35);
        if (startPage == 2)
            await(c->nextPage());
        const int before = server->count("accpaginate");
        c->c_page.setText(typed);
        await(c->submitPage(c->c_page.text()));
        QCOMPARE(c->page_index, pageIndex);
        QCOMPARE(c->offset, pageIndex * 10);
        QCOMPARE(c->c_page.text(), fieldAfter);
        QCOMPARE(server->count("accpaginate") > before, loads);
        if (pageIndex == 98) {
            QVERIFY(c->list().isEmpty());
            QVERIFY(c->canPrevious());
        }
        QVERIFY(std::ranges::all_of(sentOffsets(*server, kind("account")), [](int o) { return o >= 0; }));
    }

    // unpaged rows are no page: the page typed is read even when it is the page index held
    void typedPageAfterASearchIsRead()
    {
        MasterDataController *c = open("supplier", 25);
        await(c->search("01"));
        QVERIFY(c->unpaged);
        const int pages = server->count("suppaginate");
        await(c->submitPage("1"));
        QCOMPARE(server->count("suppaginate"), pages + 1);
        QVERIFY(!c->unpaged);
        QCOMPARE(c->footerText(), "Showing 1 to 10 of 25 entries");
    }

    // a search shows every match, numbered from 1, with a footer that describes them
    void searchIsUnpaged_data() { addKinds(); }
    void searchIsUnpaged()
    {
        QFETCH(QString, name);
        MasterDataController *c = open(name, 40);
        await(c->nextPage());
        await(c->nextPage());
        await(c->search("01"));
        const auto req = *server->last(kind(name).search);
        QCOMPARE(req.form, (Form{{"cari", "01"}}));
        QCOMPARE(c->list().size(), 11); // 001 and 010 to 019
        QCOMPARE(c->rowNumber(0), 1);
        QCOMPARE(c->footerText(), "Showing 1 to 11 of 11 entries");
        QCOMPARE(c->page_index, 2);
        QCOMPARE(c->total, 40);
        // the next page move reads a page filtered by the text
        c->searchController.setText("01");
        await(c->previousPage());
        QCOMPARE(server->last(kind(name).page)->value("cari"), "01");
        QCOMPARE(c->footerText(), "Showing 11 to 11 of 11 entries");
        QCOMPARE(c->rowNumber(0), 11);
    }

    // the reply to an older request never replaces the newer one's rows
    void newestRequestWins_data() { addPagedKinds(); }
    void newestRequestWins()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        MasterDataController *c = open(name, 30);
        server->on(k.search, [this](const FakeServer::Request &r) {
            auto a = FakeServer::Answer::rows(table.matching(r.value("cari")));
            return r.value("cari") == "ab" ? a.after(300) : a;
        });
        table.rows.append(Row{{"NO_ID", 900}, {k.keys[0], "abc1"}, {k.keys[1], "x"}});
        table.rows.append(Row{{"NO_ID", 901}, {k.keys[0], "ab2"}, {k.keys[1], "y"}});
        QSignalSpy changed(c, &Controller::changed);
        bool olderDone = false;
        auto older = [](MasterDataController *c, bool *done) -> QCoro::Task<void> {
            co_await c->search("ab");
            *done = true;
        };
        auto olderTask = older(c, &olderDone);
        await(c->search("abc"));
        QCOMPARE(c->list().size(), 1);
        QTRY_VERIFY(olderDone); // the older reply came, and was dropped
        QCOMPARE(c->list().size(), 1);
        QCOMPARE(rowText(c->list().first(), k.keys[0]), "abc1");
        QCOMPARE(changed.count(), 1);

        // a slow page load started before a search does not undo the search
        server->on(k.page, [this](const FakeServer::Request &) {
            return FakeServer::Answer::rows(table.rows.mid(0, 10)).after(300);
        });
        bool pageDone = false;
        auto page = [](MasterDataController *c, bool *done) -> QCoro::Task<void> {
            co_await c->nextPage();
            *done = true;
        };
        auto pageTask = page(c, &pageDone);
        await(c->search("abc"));
        QTRY_VERIFY(pageDone);
        QCOMPARE(c->list().size(), 1);
        QVERIFY(c->unpaged);
    }

    // the delete goes by the row given, and the current page is shown afterwards
    void deleteByIdentity_data() { addPagedKinds(); }
    void deleteByIdentity()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        const int L = k.limit();
        MasterDataController *c = open(name, L * 5 / 2);
        await(c->nextPage());
        await(c->nextPage()); // page 3: the last half page
        const Row tapped = c->list().at(2);
        // the list changes while the dialog is open
        await(c->search("001"));
        const int counts = server->count(k.count);
        QVERIFY(await(c->hapus_akun(tapped)));
        QCOMPARE(server->last(k.remove)->form, (Form{{"NO_ID", rowText(tapped, "NO_ID")}}));
        QCOMPARE(rowText(tapped, "NO_ID"), QString::number(2 * L + 3));
        waitForReload(k, counts);
        QTRY_COMPARE(c->list().size(), L / 2 - 1);
        QCOMPARE(c->footerText(),
                 QString("Showing %1 to %2 of %2 entries").arg(2 * L + 1).arg(L * 5 / 2 - 1));
        QVERIFY(!c->unpaged);
        QVERIFY(notes.toasts.isEmpty());
    }

    void deletingTheLastRowOfAPageStepsBack()
    {
        MasterDataController *c = open("brg", 21);
        await(c->nextPage());
        await(c->nextPage());
        QCOMPARE(c->list().size(), 1);
        QVERIFY(await(c->hapus_akun(c->list().first())));
        QTRY_COMPARE(c->list().size(), 10);
        QCOMPARE(c->page_index, 1);
        QCOMPARE(c->footerText(), "Showing 11 to 20 of 20 entries");
        QCOMPARE(c->c_page.text(), "2");
    }

    // a delete refused (4xx) says why and reads nothing again; one that may
    // have been done (a 5xx) says why and reloads to show what the server holds
    void failedDeleteSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("refused") << 400 << false;
        QTest::newRow("server error") << 500 << true;
    }
    void failedDeleteSaysWhy()
    {
        QFETCH(int, status);
        QFETCH(bool, reloaded);
        MasterDataController *c = open("customer", 12);
        const Rows before = c->list();
        server->on("hapuscus", FakeServer::Answer::withStatus(status));
        const int pages = server->count("cuspaginate");
        QVERIFY(!await(c->hapus_akun(before.first())));
        QCOMPARE(notes.toasts.size(), 1);
        QCOMPARE(notes.lastToast().title, "Delete Failed !");
        QCOMPARE(notes.lastToast().message, QString("Server menolak hapuscus (status %1)").arg(status));
        QVERIFY(!notes.lastToast().success);
        QVERIFY(settled());
        QCOMPARE(c->list(), before);
        QCOMPARE(server->count("cuspaginate"), pages + (reloaded ? 1 : 0));
    }

    // A load that fails keeps the rows and the paging values shown and says
    // "Error" with the failure's text; it never looks like an empty answer.
    void failedLoadsKeepTheRowsAndSayError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        const QStringList operations{"open", "next page", "typed page", "page size", "search", "all"};
        const QStringList failures{"malformed", "no data", "no connection"};
        for (const QString &op : operations)
            for (const QString &f : failures)
                QTest::addRow("%s, %s", qPrintable(op), qPrintable(f)) << "supplier" << op << f;
        for (const KindCase &k : pagedKinds())
            QTest::addRow("%s, search, malformed", qPrintable(k.name)) << k.name << "search" << "malformed";
    }
    void failedLoadsKeepTheRowsAndSayError()
    {
        QFETCH(QString, name);
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        const KindCase &k = kind(name);
        MasterDataController *c = operation == "open" ? k.controller() : open(name, 25);
        if (operation != "open")
            await(c->nextPage()); // rows 11 to 20
        const Rows before = c->list();
        const int offset = c->offset, index = c->page_index, limit = c->limit;
        const QString field = c->c_page.text();
        const QString footer = c->footerText();
        if (failure == "no connection") {
            server.reset(); // nobody listens on that port any more
        } else {
            const auto answer = failure == "malformed"
                                    ? FakeServer::Answer::raw(200, "text/html", "<html>oops</html>")
                                    : FakeServer::Answer::raw(200, "application/json", R"({"rows":[]})");
            for (const QString &e : {k.page, k.count, k.search, k.all})
                server->on(e, answer);
        }
        QSignalSpy changed(c, &Controller::changed);
        if (operation == "open")
            await(c->initData());
        else if (operation == "next page")
            await(c->nextPage());
        else if (operation == "typed page")
            await(c->submitPage("3"));
        else if (operation == "page size")
            await(c->setPageSize(50));
        else if (operation == "search")
            await(c->search("01"));
        else
            await(c->ambil());
        QCOMPARE(c->list(), before);
        QVERIFY(c->loadFailed());
        QCOMPARE(notes.toasts.size(), 1);
        QCOMPARE(notes.lastToast().title, "Error");
        QVERIFY(!notes.lastToast().message.isEmpty());
        QVERIFY(!notes.lastToast().success);
        QVERIFY(changed.count() >= 1);
        if (operation != "open") {
            QCOMPARE(c->offset, offset);
            QCOMPARE(c->page_index, index);
            QCOMPARE(c->limit, limit);
            QCOMPARE(c->c_page.text(), field);
            QCOMPARE(c->footerText(), footer);
        }
        // the next load that succeeds is the answer again
        server = std::make_unique<FakeServer>();
        server->useForClient();
        table.install(*server, k);
        await(c->selectDataPaginate(false));
        QVERIFY(!c->loadFailed());
    }

    // every keystroke of a search that fails does not give a banner of its own
    void aBurstOfFailingSearchesSaysItOnce()
    {
        MasterDataController *c = open("customer", 12);
        server->on("caricus", FakeServer::Answer::raw(502, "text/html", "Bad Gateway"));
        for (const char *typed : {"a", "ab", "abc", "ab", "a"})
            await(c->search(typed));
        QCOMPARE(notes.toasts.size(), 1);
        QCOMPARE(notes.lastToast().title, "Error");
        QCOMPARE(c->list().size(), 10);
        // a later failure, once that banner has gone, says so again
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(4);
        await(c->search("x"));
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(-4);
        QCOMPARE(notes.toasts.size(), 2);
    }

    // a failure of a request that a newer one replaced says nothing
    void aReplacedRequestsFailureIsNotShown()
    {
        MasterDataController *c = open("bahan", 12);
        server->on("caribahan", [this](const FakeServer::Request &r) {
            if (r.value("cari") == "old")
                return FakeServer::Answer::raw(500, "text/html", "down").after(300);
            return FakeServer::Answer::rows(table.matching(r.value("cari")));
        });
        bool olderDone = false;
        auto older = [](MasterDataController *c, bool *done) -> QCoro::Task<void> {
            co_await c->search("old");
            *done = true;
        };
        auto olderTask = older(c, &olderDone);
        await(c->search("001"));
        QTRY_VERIFY(olderDone);
        QVERIFY(notes.toasts.isEmpty());
        QVERIFY(!c->loadFailed());
        QCOMPARE(c->list().size(), 1);
    }

    // the account lookups the books use keep their rows on a failure too
    void failedLookupsKeepTheirRows()
    {
        auto *acc = ctrl<AccountController>();
        server->on("modal_acc_kas", FakeServer::Answer::rows(Rows{Row{{"ACNO", "1101"}}}));
        server->on("modal_acc_bank", FakeServer::Answer::rows(Rows{Row{{"ACNO", "1201"}}}));
        await(acc->selectData(""));
        await(acc->selectDataModalBank(""));
        server->on("modal_acc_kas", FakeServer::Answer::raw(500, "text/html", "down"));
        server->on("modal_acc_bank", FakeServer::Answer::raw(500, "text/html", "down"));
        await(acc->selectData("k"));
        QCOMPARE(acc->data_accountList().size(), 1);
        QCOMPARE(notes.toasts.size(), 1);
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(4);
        await(acc->selectDataModalBank("b"));
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(-4);
        QCOMPARE(acc->data_modalbankList().size(), 1);
        QCOMPARE(notes.toasts.size(), 2);
        QCOMPARE(notes.lastToast().title, "Error");
    }

    // An edit of a row without NO_ID would be an update of nothing that the
    // server still answers 200: it is refused as the delete is.
    void editWithoutIdIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("id");
        for (const KindCase &k : pagedKinds()) {
            QTest::addRow("%s, no NO_ID", qPrintable(k.name)) << k.name << QJsonValue(QJsonValue::Null);
            QTest::addRow("%s, empty NO_ID", qPrintable(k.name)) << k.name << QJsonValue("");
            QTest::addRow("%s, blank NO_ID", qPrintable(k.name)) << k.name << QJsonValue(" ");
        }
    }
    void editWithoutIdIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, id);
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        for (const auto &f : c->formFields())
            f.field->setText("t " + f.key);
        QVERIFY(!await(c->save(id)));
        QCOMPARE(notes.toasts.size(), 1);
        QCOMPARE(notes.lastToast().title, "Error");
        QCOMPARE(notes.lastToast().message, "Data tanpa NO_ID tidak dapat diubah");
        QVERIFY(!notes.lastToast().success);
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(notes.shows, 0);
        QCOMPARE(c->formFields().at(0).field->text(), "t " + k.keys.first());
    }

    // The reload after a save or a delete whose reply a newer search replaced
    // does not step one page back over the search's rows.
    void reloadDroppedForASearchKeepsTheSearch_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("after a delete") << false;
        QTest::newRow("after a save") << true;
    }
    void reloadDroppedForASearchKeepsTheSearch()
    {
        QFETCH(bool, save);
        const KindCase &k = kind("supplier");
        MasterDataController *c = open("supplier", 25);
        await(c->nextPage());
        await(c->nextPage()); // page 3
        // the reload's page comes late, after the user searched for nothing found
        server->on(k.page, [this](const FakeServer::Request &r) {
            const int offset = r.value("offset").toInt();
            return FakeServer::Answer::rows(table.rows.mid(offset, r.value("limit").toInt())).after(300);
        });
        const int pages = server->count(k.page);
        if (save) {
            for (const auto &f : c->formFields())
                f.field->setText("x");
            QVERIFY(await(c->save(QJsonValue(3))));
        } else {
            QVERIFY(await(c->hapus_akun(c->list().first())));
        }
        QTRY_COMPARE(server->count(k.page), pages + 1);
        table.rows = table.rows.mid(0, 20); // page 3 would now be empty
        await(c->search("zzz"));
        QVERIFY(c->list().isEmpty());
        QTRY_COMPARE(c->requestsInFlight(), 0);
        QVERIFY(c->unpaged);
        QVERIFY(c->list().isEmpty());
        QCOMPARE(server->count(k.page), pages + 1);
        QCOMPARE(c->page_index, 2);
    }

    // saves: the code is tested before the name; nothing is sent and no overlay shown
    void saveValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<int>("message"); // 0 code, 1 name
        for (const KindCase &k : kinds()) {
            QTest::addRow("%s empty code", qPrintable(k.name)) << k.name << "" << "n" << 0;
            QTest::addRow("%s empty name", qPrintable(k.name)) << k.name << "c" << "" << 1;
            QTest::addRow("%s both empty", qPrintable(k.name)) << k.name << "" << "" << 0;
        }
    }
    void saveValidation()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, nama);
        QFETCH(int, message);
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        c->formFields().at(0).field->setText(code);
        c->formFields().at(1).field->setText(nama);
        QVERIFY(!await(c->save(QJsonValue(QJsonValue::Undefined))));
        QVERIFY(!await(c->save(QJsonValue(4))));
        QCOMPARE(notes.toasts.size(), 2);
        QCOMPARE(notes.lastToast().title, "Peringatan !");
        QCOMPARE(notes.lastToast().message, message == 0 ? k.emptyCode : k.emptyName);
        QVERIFY(!notes.lastToast().success);
        QCOMPARE(notes.shows, 0);
        QVERIFY(server->requests().isEmpty());
        QCOMPARE(c->formFields().at(1).field->text(), nama);
    }

    // a valid save sends every key as typed, says so, closes the overlay and reloads the page
    void saveSends_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("edit");
        for (const KindCase &k : kinds()) {
            QTest::addRow("%s add", qPrintable(k.name)) << k.name << false;
            QTest::addRow("%s edit", qPrintable(k.name)) << k.name << true;
        }
    }
    void saveSends()
    {
        QFETCH(QString, name);
        QFETCH(bool, edit);
        const KindCase &k = kind(name);
        MasterDataController *c = open(name, 3);
        Form expected;
        if (edit)
            expected.append(std::pair<QString, QString>("NO_ID", "17"));
        int i = 0;
        for (const auto &f : c->formFields()) {
            // blanks are text and are sent untrimmed
            const QString v = i++ == 0 ? QStringLiteral(" ") : f.key.toLower() + " &=+% é";
            f.field->setText(v);
            expected.append(std::pair<QString, QString>(f.key, v));
        }
        QCOMPARE(c->formFields().size(), k.keys.size());
        const int counts = server->count(k.count);
        QVERIFY(await(c->save(edit ? QJsonValue(17) : QJsonValue(QJsonValue::Undefined))));
        const auto req = *server->last(edit ? k.update : k.insert);
        QCOMPARE(req.form, expected);
        QCOMPARE(notes.lastToast().title, "Success !!");
        QCOMPARE(notes.lastToast().message, edit ? k.edited : k.added);
        QVERIFY(notes.lastToast().success);
        QCOMPARE(notes.shows, 1);
        QCOMPARE(notes.open, 0);
        waitForReload(k, counts);
        QTRY_VERIFY(!c->unpaged);
        QCOMPARE(c->formFields().at(0).field->text(), " ");
    }

    // a refused or failed save reports "Error", keeps the texts, closes the overlay
    void saveFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status"); // 0: connection refused
        for (const KindCase &k : kinds()) {
            QTest::addRow("%s 500", qPrintable(k.name)) << k.name << 500;
            QTest::addRow("%s refused", qPrintable(k.name)) << k.name << 0;
        }
    }
    void saveFailure()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        if (status)
            server->fallback(FakeServer::Answer::withStatus(status));
        else
            server.reset(); // nobody listens on that port any more
        for (const auto &f : c->formFields())
            f.field->setText("t " + f.key);
        QVERIFY(!await(c->save(QJsonValue(QJsonValue::Undefined))));
        QCOMPARE(notes.lastToast().title, "Error");
        QVERIFY(!notes.lastToast().success);
        QVERIFY(!notes.lastToast().message.isEmpty());
        QCOMPARE(notes.open, 0);
        for (const auto &f : c->formFields())
            QCOMPARE(f.field->text(), "t " + f.key);
        server = std::make_unique<FakeServer>();
    }

    // An insert whose answer never came may have been stored: the next "Simpan"
    // looks the code up first. Stored, it is the save's own success and
    // nothing is inserted again (the form changed since: the stored record is
    // updated by its NO_ID); not there, the insert again, also when the
    // search finds a record whose code only begins with it; taken by another
    // record, refused as a taken number is. Each ends with one record of what
    // the user saved, and never "sudah ada" about the user's own.
    void unknownInsertIsLookedUpByTheNextSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        for (const KindCase &k : pagedKinds())
            for (const char *how : {"stored late", "never stored", "stored, then the form changed",
                                    "a neighbour code", "taken by another"})
                QTest::addRow("%s %s", qPrintable(k.name), how) << k.name << QString(how);
    }
    void unknownInsertIsLookedUpByTheNextSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        const KindCase &k = kind(name);
        MasterDataController *c = open(name, 2);
        Settings::instance().setRestTimeoutMs(200);
        const QString code = k.numbered ? "NB-BARU-1" : "BARU-1";
        bool first = true;
        // stored as the server keeps it: an amount as a number, a date with its time
        const auto storeInto = [](Row &row, const Form &form) {
            for (const auto &[key, value] : form)
                if (key != "NO_ID")
                    row.insert(key, key == "TOTAL" ? QJsonValue(value.toDouble())
                                    : key == "TGL" ? QJsonValue(value + "T00:00:00")
                                                   : QJsonValue(value));
        };
        server->on(k.insert, [&](const FakeServer::Request &r) {
            const bool wasFirst = std::exchange(first, false);
            if (!wasFirst || how == "stored late" || how == "stored, then the form changed") {
                Row row{{"NO_ID", 100 + int(table.rows.size())}};
                storeInto(row, r.form);
                table.rows.append(row);
            }
            FakeServer::Answer never;
            never.never = wasFirst;
            return never;
        });
        server->on(k.update, [&](const FakeServer::Request &r) {
            for (Row &row : table.rows)
                if (rowText(row, "NO_ID") == r.value("NO_ID")) {
                    storeInto(row, r.form);
                    return FakeServer::Answer();
                }
            return FakeServer::Answer::withStatus(404);
        });
        const auto fill = [&](const QString &withCode) {
            for (const auto &f : c->formFields())
                f.field->setText(f.key == k.keys[0] ? withCode
                                 : f.key == "TOTAL" ? "Rp 150.000"
                                                    : "t " + f.key);
        };
        fill(code);
        QVERIFY(!await(c->save(QJsonValue(QJsonValue::Undefined))));
        QCOMPARE(notes.lastToast().title, "Error");
        QCOMPARE(server->count(k.insert), 1);

        const QString other = "milik orang lain";
        const QString shown = c->formFields().at(1).key; // a text of the form beside its code
        const QString neighbour = code + "0";            // a code that begins with the form's
        if (how == "a neighbour code") {
            // another's record, with every other value the form's
            Row row{{"NO_ID", 98}};
            storeInto(row, server->requests(k.insert).first().form);
            row.insert(k.keys[0], neighbour);
            table.rows.append(row);
        }
        if (how == "stored, then the form changed")
            c->field(shown)->setText("diubah");
        if (how == "taken by another") {
            Row row{{"NO_ID", 99}, {k.keys[0], code}};
            for (const QString &key : k.keys.mid(1))
                row.insert(key, other);
            table.rows.append(row);
        }
        notes.clear();
        const int counts = server->count(k.count);
        const bool saved = await(c->save(QJsonValue(QJsonValue::Undefined)));
        const auto withCode = [&](const QString &wanted) {
            Rows out;
            for (const Row &r : std::as_const(table.rows))
                if (rowText(r, k.keys[0]) == wanted)
                    out.append(r);
            return out;
        };
        if (how == "taken by another") {
            QVERIFY(!saved);
            const QString label = k.numbered ? "No bukti" : name == "account" ? "Acno" : "Kode";
            QCOMPARE(notes.lastToast().title, "Peringatan !");
            QCOMPARE(notes.lastToast().message, label + " '" + code + "' sudah ada");
            QCOMPARE(server->count(k.insert), 1);
            QCOMPARE(rowText(withCode(code).value(0), shown), other);
            // under a code of its own it is stored once
            fill("BARU-2");
            QVERIFY(await(c->save(QJsonValue(QJsonValue::Undefined))));
            QCOMPARE(withCode("BARU-2").size(), 1);
            QCOMPARE(rowText(withCode("BARU-2").value(0), shown), c->field(shown)->text());
            QCOMPARE(withCode(code).size(), 1);
            QCOMPARE(rowText(withCode(code).value(0), shown), other);
            waitForReload(k, counts);
            Settings::instance().setRestTimeoutMs(30000);
            return;
        }
        QVERIFY(saved);
        QCOMPARE(notes.lastToast().title, "Success !!");
        QCOMPARE(notes.lastToast().message, k.added);
        for (const auto &t : notes.toasts)
            QVERIFY2(!t.message.contains("sudah ada"), qPrintable(t.message));
        const bool stored = how == "stored late" || how == "stored, then the form changed";
        QCOMPARE(server->count(k.insert), stored ? 1 : 2);
        QCOMPARE(withCode(code).size(), 1);
        QCOMPARE(rowText(withCode(code).value(0), shown), c->field(shown)->text());
        if (how == "stored, then the form changed") {
            QCOMPARE(c->field(shown)->text(), "diubah");
            QCOMPARE(server->count(k.update), 1);
            QCOMPARE(server->last(k.update)->value("NO_ID"), rowText(withCode(code).value(0), "NO_ID"));
        } else {
            QCOMPARE(server->count(k.update), 0);
        }
        if (how == "a neighbour code") {
            QCOMPARE(withCode(neighbour).size(), 1);
            QCOMPARE(rowText(withCode(neighbour).value(0), "NO_ID"), "98");
        }
        QCOMPARE(notes.open, 0);
        waitForReload(k, counts);
        Settings::instance().setRestTimeoutMs(30000);
    }

    // an account number that already exists is refused before anything is written
    void existingAcnoIsRefused()
    {
        auto *c = ctrl<AccountController>();
        server->on("tampilacc", FakeServer::Answer::rows(Rows{Row{{"NO_ID", 1}, {"ACNO", "1101"}}, Row{{"NO_ID", 2}, {"ACNO", "11010"}}}));
        c->acnoController.setText("1101");
        c->namaController.setText("Kas");
        QVERIFY(!await(c->daftar_account()));
        QCOMPARE(server->last("tampilacc")->form, (Form{{"cari", "1101"}}));
        QCOMPARE(notes.lastToast().title, "Peringatan !");
        QCOMPARE(notes.lastToast().message, "Acno '1101' sudah ada");
        QCOMPARE(server->count("tambahacc"), 0);
        QCOMPARE(notes.open, 0);
        // a number that the lookup finds only as part of another is new
        c->acnoController.setText("110");
        QVERIFY(await(c->daftar_account()));
        QCOMPARE(server->count("tambahacc"), 1);
        // an edit may keep its own number
        c->acnoController.setText("1101");
        QVERIFY(await(c->edit_account(QJsonValue(1))));
    }

    // an edit sends all twenty keys: those the form shows and those it does not
    void editSendsTheRowsOwnValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("customer") << "customer";
        QTest::newRow("supplier") << "supplier";
    }
    void editSendsTheRowsOwnValues()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        Row row{{"NO_ID", 41}, {"DISKON", 2.5}, {"HARGA", 15000}};
        for (const QString &key : k.keys)
            if (!row.contains(key) && key != "BARANG")
                row.insert(key, "r " + key);
        await(c->init_edit(row));
        QVERIFY(await(c->save(row.value("NO_ID"))));
        const auto req = *server->last(k.update);
        QCOMPARE(req.keys(), QStringList{"NO_ID"} + k.keys);
        QCOMPARE(req.value("NO_ID"), "41");
        QCOMPARE(req.value("DISKON"), "2.5");
        QCOMPARE(req.value("HARGA"), "15000");
        QCOMPARE(req.value("BARANG"), "");
        QCOMPARE(req.value("BANK_NAMA"), "r BANK_NAMA");
        // adding afterwards starts from empty texts
        c->resetField();
        for (const auto &f : c->formFields())
            QVERIFY(f.field->text().isEmpty());
    }

    // the lookups other documents use
    void lookups()
    {
        auto *acc = ctrl<AccountController>();
        server->on("modal_acc_kas", FakeServer::Answer::rows(Rows{Row{{"ACNO", "1101"}, {"NAMA", "Kas"}}}));
        server->on("modal_acc_bank", FakeServer::Answer::rows(Rows{Row{{"ACNO", "1201"}}, Row{{"ACNO", "1202"}}}));
        QSignalSpy changed(acc, &Controller::changed);
        await(acc->selectData("k"));
        await(acc->selectDataModalBank("b"));
        QCOMPARE(acc->data_accountList().size(), 1);
        QCOMPARE(acc->data_modalbankList().size(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(server->last("modal_acc_kas")->form, (Form{{"cari", "k"}}));

        auto *sup = ctrl<SupplierController>();
        server->on("carisup", FakeServer::Answer::rows(Rows{Row{{"KODES", "S1"}}}));
        await(sup->selectData("s"));
        QCOMPARE(sup->data_supplierList().size(), 1);
        QCOMPARE(server->last("carisup")->form, (Form{{"cari", "s"}}));
        auto *cus = ctrl<CustomerController>();
        await(cus->selectData(""));
        QCOMPARE(server->last("caricus")->form, (Form{{"cari", ""}}));
    }
};

PEMBELIAN_TEST_MAIN(TestMasterControllers)
#include "test_master_controllers.moc"
