// What every document register does alike, one row per kind: rows arrive and
// paint, a failed load is no empty answer, search and the date filter reload,
// the role and posted gates, and a delete asks, posts and reloads.
#include "controller/document_controller.h"
#include "output/print_service.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "support/screen_pixels.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/document/filter_tanggal.h"
#include "view/widget/date_range_picker.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

using Answer = FakeServer::Answer;

namespace {
DocumentRegisterScreen *open(ScreenHarness &h, const RegisterKind &k)
{
    return openRegister(h, k.name);
}

bool deletesOverRest(const RegisterKind &k)
{
    return !k.remove.isEmpty();
}
} // namespace

class TestDocumentRegisters : public QObject
{
    Q_OBJECT
private slots:
    // the register opens on today with the search kept from the last visit
    void opensOnTodayAndShowsCards_data() { registerKindRows(); }
    void opensOnTodayAndShowsCards()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        DocumentRegisterScreen *s = k.make();
        s->controller()->searchController->setText("sumber");
        h.push(s);
        QCOMPARE(s->title(), k.title);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        const auto req = *h.server.last(k.list);
        QCOMPARE(req.value("cari"), QString("sumber"));
        QCOMPARE(req.value("tglawal"), QString("2026-12-15"));
        QCOMPARE(req.value("tglakhir"), QString("2026-12-15"));
        QCOMPARE(s->dateButton()->text(), QString("15/12/2026 - 15/12/2026"));
        QCOMPARE(s->searchField()->text(), QString("sumber"));
        QVERIFY(!s->showsEmpty());
        // the window shows the cards as the list paints them
        QTRY_COMPARE(unpaintedShare(s->list()), 0.0);
    }

    // a long register scrolled by the wheel and by its bar: the cards in view
    // are painted where the clicks find them
    void aLongRegisterScrollsAndPaintsWhatIsInView()
    {
        const RegisterKind &k = registerKind("po");
        ScreenHarness h(1);
        Rows rows;
        for (int i = 1; i <= 5000; ++i)
            rows.append(registerRow(QString("DOC-%1").arg(i)));
        h.server.on(k.list, Answer::rows(rows));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 5000);
        CardListView *list = s->list();
        const int height = list->rowHeight();
        QCOMPARE(list->verticalScrollBar()->maximum(), 5000 * height - list->viewport()->height());
        QWheelEvent wheel(QPointF(40, 40), list->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        list->verticalScrollBar()->setValue(2500 * height + height / 2);
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        QCOMPARE(list->indexAt(QPoint(40, 0)).row(), 2500);
        QCOMPARE(list->visualRect(s->model()->index(2501)).top(), height / 2);
        clickCard(s, 2501, CardDelegate::Part::Card);
        QCOMPARE(s->controller()->selectedIndex(), std::optional<int>(2501));
        list->scrollToBottom();
        QTRY_COMPARE(unpaintedShare(list), 0.0);
        QCOMPARE(list->indexAt(QPoint(40, list->viewport()->height() - 1)).row(), 4999);
    }

    // a failed load is no empty answer: "Error", and no "Tidak ada data"
    void failedLoadShowsNoNoData_data() { registerKindRows(); }
    void failedLoadShowsNoNoData()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::raw(500, "text/html", "<html>down</html>"));
        auto *s = open(h, k);
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QVERIFY(!s->showsEmpty());
        // the server answers again with no rows: now it said so
        h.server.on(k.list, Answer::rows(Rows{}));
        await(s->controller()->select_data());
        QVERIFY(s->showsEmpty());
    }

    void searchReloadsAtEveryKeystroke_data() { registerKindRows(); }
    void searchReloadsAtEveryKeystroke()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = open(h, k);
        QTRY_COMPARE(h.server.count(k.list), 1);
        QVERIFY(s->showsEmpty());
        QTest::keyClicks(s->searchField(), "cv");
        // each keystroke searches; the search for "c" is aborted by the one for "cv"
        QTRY_COMPARE(h.server.last(k.list)->value("cari"), QString("cv"));
        QVERIFY(h.server.count(k.list) >= 2);
        QCOMPARE(s->controller()->searchController->text(), QString("cv"));
    }

    // role 1 adds and edits everywhere; who deletes, and whether a posted
    // document stays, is the kind's
    void gates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("outcome"); // confirm, noAccess, nothing
        for (const RegisterKind &k : registerKinds())
            for (int role : {1, 2, 3})
                for (int posted : {0, 1}) {
                    const QString outcome = posted && k.postedKept          ? "nothing"
                                            : role != 1 && k.managerDeletes ? "noAccess"
                                                                            : "confirm";
                    QTest::addRow("%s role %d%s", qPrintable(k.name), role, posted ? " posted" : "")
                        << k.name << role << posted << outcome;
                }
    }
    void gates()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, posted);
        QFETCH(QString, outcome);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(role);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-7", posted)}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        const bool manager = role == 1;
        QCOMPARE(s->addButton()->isVisible(), manager);
        const QRect item = s->list()->visualRect(s->model()->index(0));
        QCOMPARE(!s->delegate()->geometry(item).edit.isEmpty(), manager);
        // a click where Edit would stand opens no form for the others
        clickCard(s, 0, CardDelegate::Part::Edit);
        QCOMPARE(h.nav->depth(), manager ? 2 : 1);
        if (manager) {
            h.nav->pop();
            QTRY_COMPARE(h.nav->depth(), 1);
        }

        TestEnv::get().notifier.clear();
        clickCard(s, 0, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QCOMPARE(confirm != nullptr, outcome == "confirm");
        QCOMPARE(hasToast("No Access", ""), outcome == "noAccess");
        if (outcome == "nothing")
            QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        if (!confirm || !deletesOverRest(k))
            return;
        h.server.clearRequests();
        buttonWithText(confirm, "Iya")->click();
        QTRY_VERIFY(hasToast("Delete Success !", "Berhasil menghapus data"));
        // the register was reloaded before the banner (an edit form opened before may still be reading)
        QStringList sent = h.server.endpoints();
        sent.removeIf([&](const QString &e) { return e != k.remove && e != k.list; });
        QCOMPARE(sent, (QStringList{k.remove, k.list}));
        QCOMPARE(h.server.last(k.remove)->form, (Form{{"no_bukti", "DOC-7"}} + k.removeExtra));
    }

    // the document deleted is the one tapped, whatever a reload puts at its place
    void deleteKeepsTheTappedDocument_data() { registerKindRows(deletesOverRest); }
    void deleteKeepsTheTappedDocument()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(k.managerDeletes ? 1 : 2);
        h.server.once(k.list, Answer::rows(Rows{registerRow("DOC-A"), registerRow("DOC-B")}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        clickCard(s, 1, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        h.server.once(k.list, Answer::rows(Rows{registerRow("DOC-C"), registerRow("DOC-D")}));
        await(s->controller()->select_data());
        QCOMPARE(rowText(s->model()->rows().at(1), "NO_BUKTI"), QString("DOC-D"));
        buttonWithText(confirm, "Iya")->click();
        QTRY_COMPARE(h.server.count(k.remove), 1);
        QCOMPARE(h.server.last(k.remove)->value("no_bukti"), QString("DOC-B"));
    }

    // A delete counts only when the server accepted it (2xx) and its reply
    // reads as rows; a refused one reads nothing again and the card stays. A
    // reload that fails after an accepted delete still reports the delete.
    void deleteOutcome_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reloadFails");
        QTest::addColumn<bool>("deleted");
        for (const RegisterKind &k : registerKinds()) {
            if (!deletesOverRest(k))
                continue;
            const QByteArray name = k.name.toUtf8();
            const char *n = name.constData();
            QTest::addRow("%s refused", n) << k.name << 500 << QByteArray(R"({"data":[]})") << false << false;
            QTest::addRow("%s 200 not JSON", n)
                << k.name << 200 << QByteArray("<html>ok</html>") << false << false;
            QTest::addRow("%s 200 without data", n)
                << k.name << 200 << QByteArray(R"({"ok":1})") << false << false;
            QTest::addRow("%s reload fails", n)
                << k.name << 200 << QByteArray(R"({"data":[]})") << true << true;
        }
    }
    void deleteOutcome()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, reloadFails);
        QFETCH(bool, deleted);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-7")}));
        h.server.on(k.remove, Answer::raw(status, "application/json", body));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        clickCard(s, 0, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        if (reloadFails)
            h.server.on(k.list, Answer::raw(500, "text/html", "<html>down</html>"));
        h.server.clearRequests();
        TestEnv::get().notifier.clear();
        buttonWithText(confirm, "Iya")->click();
        QTRY_VERIFY(hasToast("Delete Success !", "Berhasil menghapus data") ||
                    hasToast("Delete Failed !", "Gagal menghapus data"));
        QCOMPARE(hasToast("Delete Success !", "Berhasil menghapus data"), deleted);
        QCOMPARE(hasToast("Delete Failed !", "Gagal menghapus data"), !deleted);
        QVERIFY(!TestEnv::get().notifier.lastToast().success || deleted);
        // the server deleted: the register tried to read itself again, and says that read failed
        QCOMPARE(h.server.count(k.list), deleted ? 1 : 0);
        QCOMPARE(hasToast("Error", "Balasan server bukan JSON yang dikenal (status 500)"), reloadFails);
        QCOMPARE(s->model()->rowCount(), 1);
    }

    void deleteCanBeDeclined_data() { registerKindRows(); }
    void deleteCanBeDeclined()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-A")}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        h.server.clearRequests();
        clickCard(s, 0, CardDelegate::Part::Delete);
        buttonWithText(h.dialog<NotifHapus>(), "Tidak")->click();
        QTRY_VERIFY(!h.dialog<NotifHapus>());
        QCOMPARE(h.server.endpoints(), QStringList());
        QCOMPARE(s->model()->rowCount(), 1);
    }

    // "OK" acts only with a complete range, and then reloads exactly once
    void filterOkNeedsCompleteRange_data() { registerKindRows(); }
    void filterOkNeedsCompleteRange()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = open(h, k);
        QTRY_COMPARE(h.server.count(k.list), 1);
        h.server.clearRequests();
        s->dateButton()->click();
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        DocumentController *c = s->controller();

        filter->picker()->choose(QDate(2026, 12, 1));
        QCOMPARE(c->label, QString("01/12/2026 - 01/12/2026"));
        QCOMPARE(s->dateButton()->text(), QString("01/12/2026 - 01/12/2026"));
        QVERIFY(!filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QCoreApplication::processEvents();
        QVERIFY(filter->isVisible());
        QCOMPARE(h.server.count(k.list), 0);

        filter->picker()->choose(QDate(2026, 12, 10));
        QVERIFY(filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QTRY_COMPARE(h.server.count(k.list), 1);
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        const auto req = *h.server.last(k.list);
        QCOMPARE(req.value("tglawal"), QString("2026-12-01"));
        QCOMPARE(req.value("tglakhir"), QString("2026-12-10"));
        QCOMPARE(s->dateButton()->text(), QString("01/12/2026 - 10/12/2026"));
        QCoreApplication::processEvents();
        QCOMPARE(h.server.count(k.list), 1);
    }

    void filterCloseKeepsRangeWithoutReload_data() { registerKindRows(); }
    void filterCloseKeepsRangeWithoutReload()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = open(h, k);
        QTRY_COMPARE(h.server.count(k.list), 1);
        s->dateButton()->click();
        auto *filter = h.dialog<FilterTanggal>();
        filter->picker()->choose(QDate(2026, 11, 2));
        filter->picker()->choose(QDate(2026, 11, 30));
        filter->findChild<QToolButton *>("filterClose")->click();
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        QCOMPARE(h.server.count(k.list), 1);
        // the next keystroke uses the range picked
        QTest::keyClicks(s->searchField(), "a");
        QTRY_COMPARE(h.server.count(k.list), 2);
        QCOMPARE(h.server.last(k.list)->value("tglawal"), QString("2026-11-02"));
        // reopening the filter shows the range it holds
        s->dateButton()->click();
        QCOMPARE(h.dialog<FilterTanggal>()->picker()->rangeEnd(), QDate(2026, 11, 30));
    }

    // only the newest request's reply is shown
    void newestReplyWins_data() { registerKindRows(); }
    void newestReplyWins()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        // the opening load (aborted by the keystroke if it is still under way),
        // the keystroke's, then a reload that answers late
        int searched = 0;
        h.server.on(k.list, [&](const FakeServer::Request &r) {
            if (r.value("cari").isEmpty())
                return Answer::rows(Rows{registerRow("OLD")}).after(300);
            return ++searched == 1 ? Answer::rows(Rows{registerRow("NEW")})
                                   : Answer::rows(Rows{registerRow("LAST")}).after(600);
        });
        auto *s = open(h, k);
        QStringList shown;
        connect(s->controller(), &Controller::changed, s, [&] {
            if (s->model()->rowCount())
                shown << rowText(s->model()->rows().at(0), "NO_BUKTI");
        });
        QTest::keyClicks(s->searchField(), "n");
        QTRY_COMPARE(s->model()->rowCount(), 1);
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("NEW"));
        // a third request that answers after the first: the first reply has come meanwhile
        await(s->controller()->select_data());
        QVERIFY2(!shown.contains("OLD"), qPrintable(shown.join(',')));
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("LAST"));
    }
    // a tap on a card selects it; print with nothing selected is refused
    void cardTapSelects_data() { registerKindRows(); }
    void cardTapSelects()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(2);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        QVERIFY(buttonWithText(s->appBar(), "Cetak Invoice"));
        buttonWithText(s->appBar(), "Cetak Invoice")->click();
        QVERIFY(hasToast("Peringatan", "Silahkan pilih satu transaksi untuk di cetak !"));
        clickCard(s, 1, CardDelegate::Part::Card);
        QCOMPARE(s->controller()->selectedIndex(), std::optional<int>(1));
        QCOMPARE(s->model()->selected(), 1);
    }

    void exportChoices_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("toast"); // what the controller answers with no rows
        for (const RegisterKind &k : registerKinds()) {
            QTest::addRow("%s all", qPrintable(k.name)) << k.name << "Export Semua Transaksi"
                                                        << "Tidak ada data untuk di export";
            QTest::addRow("%s one", qPrintable(k.name)) << k.name << "Export per Transaksi"
                                                        << "Silahkan pilih 1 invoice untuk di download !";
            QTest::addRow("%s by customer", qPrintable(k.name)) << k.name << "Export by Customer"
                                                                << "";
        }
    }
    void exportChoices()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(QString, toast);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = open(h, k);
        QTRY_COMPARE(h.server.count(k.list), 1);
        TestEnv::get().notifier.clear();
        buttonWithText(s->appBar(), "Export")->click();
        auto *mode = h.dialog<ModeExport>();
        QVERIFY(mode);
        mode->tile(choice)->click();
        if (toast.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        } else {
            // the controller's own refusal, in its banner
            QTRY_VERIFY(!TestEnv::get().notifier.toasts.isEmpty());
            const auto t = TestEnv::get().notifier.lastToast();
            QCOMPARE(t.title + t.message, toast);
        }
    }

    // a range whose load fails: the rows stay, and the date box, the range, the
    // picker and the export's title name the rows' own range again
    void aFailedRangeLoadKeepsTheRowsUnderTheirRange_data() { registerKindRows(); }
    void aFailedRangeLoadKeepsTheRowsUnderTheirRange()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        h.server.on(k.list, Answer::raw(500, "text/html", "<html>down</html>"));
        s->dateButton()->click();
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        filter->picker()->choose(QDate(2026, 12, 1));
        filter->picker()->choose(QDate(2026, 12, 10));
        filter->okButton()->click();
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        QCOMPARE(h.server.last(k.list)->value("tglawal"), QString("2026-12-01"));

        DocumentController *c = s->controller();
        QCOMPARE(s->model()->rowCount(), 2);
        QCOMPARE(s->dateButton()->text(), QString("15/12/2026 - 15/12/2026"));
        QCOMPARE(c->tglawal, QString("2026-12-15"));
        QCOMPARE(c->tglakhir, QString("2026-12-15"));
        QVERIFY(c->rangeComplete);
        QCOMPARE(c->filter_tanggalController->start(), QDate(2026, 12, 15));
        QCOMPARE(c->filter_tanggalController->end(), QDate(2026, 12, 15));
        TestEnv::get().opener.opened.clear();
        await(c->proses_export());
        QCOMPARE(TestEnv::get().opener.opened.size(), 1);
        QVERIFY2(
            QFileInfo(TestEnv::get().opener.opened.first()).fileName().endsWith("(15122026 - 15122026).xlsx"),
            qPrintable(TestEnv::get().opener.opened.first()));
    }

    // with a card selected, "Cetak Invoice" prints that document and
    // "Export Semua Transaksi" writes the listed ones and opens the file
    void printAndExportReachTheWriters_data() { registerKindRows(); }
    void printAndExportReachTheWriters()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        PrintRecorder printer;
        services::setPrintService(&printer);
        const auto restore = qScopeGuard([] { services::setPrintService(nullptr); });
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        auto *s = open(h, k);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        clickCard(s, 1, CardDelegate::Part::Card);
        buttonWithText(s->appBar(), "Cetak Invoice")->click();
        QTRY_COMPARE(printer.jobs, 1);
        QTRY_VERIFY(!printer.pdfPath.isEmpty());
        QVERIFY(readers::pdfText(printer.pdfPath).contains("DOC-2"));

        TestEnv::get().opener.opened.clear();
        buttonWithText(s->appBar(), "Export")->click();
        h.dialog<ModeExport>()->tile("Export Semua Transaksi")->click();
        QTRY_COMPARE(TestEnv::get().opener.opened.size(), 1);
        const QString file = TestEnv::get().opener.opened.first();
        QVERIFY2(file.endsWith(".xlsx") && QFileInfo::exists(file), qPrintable(file));
    }

    void cardDate_data()
    {
        QTest::addColumn<QJsonValue>("tgl");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bare date") << QJsonValue("2026-12-15") << "15/12/2026";
        // a stored midnight sent in UTC is the next day in Jakarta (+07)
        QTest::newRow("utc zone") << QJsonValue("2026-12-14T17:00:00.000Z") << "15/12/2026";
        QTest::newRow("offset") << QJsonValue("2026-12-15T00:00:00+07:00") << "15/12/2026";
        QTest::newRow("other offset") << QJsonValue("2026-12-15T23:30:00-02:00") << "16/12/2026";
        QTest::newRow("missing") << QJsonValue() << "";
        QTest::newRow("not a date") << QJsonValue("kemarin") << "kemarin";
        QTest::newRow("offset past 14 hours")
            << QJsonValue("2026-12-15T23:30:00-022:0") << "2026-12-15T23:30:00-022:0";
    }
    void cardDate()
    {
        QFETCH(QJsonValue, tgl);
        QFETCH(QString, shown);
        QCOMPARE(CardDelegate::dateText(Row{{"TGL", tgl}}), shown);
    }

    void cardAmount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Row>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("order total") << "po" << Row{{"TOTAL", 1500}} << "Rp 1.500";
        QTest::newRow("purchase nett") << "bl" << Row{{"TOTAL", 9}, {"NETT", 1462500.5}} << "Rp 1.462.500,50";
        QTest::newRow("purchase without nett") << "bl" << Row{{"TOTAL", 9}} << "Rp 0";
        QTest::newRow("nett not a number") << "bl" << Row{{"NETT", "abc"}} << "Rp 0";
        QTest::newRow("receipt qty as sent") << "tr" << Row{{"TOTAL_QTY", "12.0"}} << "12.0";
        QTest::newRow("receipt whole qty") << "tr" << Row{{"TOTAL_QTY", 12}} << "12";
        QTest::newRow("sales order total") << "so" << Row{{"TOTAL", 150000}, {"NETT", 1}} << "Rp 150.000";
        // the delivery note's amount is its total quantity, written as rupiah
        QTest::newRow("note quantity") << "sj" << Row{{"TOTAL", 9000}, {"TOTAL_QTY", 12}} << "Rp 12";
        QTest::newRow("sale nett") << "jl" << Row{{"TOTAL", 9}, {"NETT", 1462500.5}} << "Rp 1.462.500,50";
        QTest::newRow("sale without nett") << "jl" << Row{{"TOTAL", 9}} << "Rp 0";
    }
    void cardAmount()
    {
        QFETCH(QString, kind);
        QFETCH(Row, row);
        QFETCH(QString, shown);
        const std::unique_ptr<DocumentRegisterScreen> s(registerKind(kind).make());
        QCOMPARE(s->look().amount(row), shown);
    }

    // a document with a party: its name in the middle of the card
    void partyCards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("nameKey");
        for (const char *k : {"po", "bl", "hut"})
            QTest::newRow(k) << QString(k) << "NAMAS";
        for (const char *k : {"so", "sj", "jl", "piu"})
            QTest::newRow(k) << QString(k) << "NAMAC";
    }
    void partyCards()
    {
        QFETCH(QString, kind);
        QFETCH(QString, nameKey);
        const std::unique_ptr<DocumentRegisterScreen> s(registerKind(kind).make());
        QCOMPARE(s->look().middleCaption, QString("Dari/Kepada"));
        QCOMPARE(s->look().middleKey, nameKey);
        QCOMPARE(s->look().amountPrefix, QString("Jumlah : "));
    }
};

PEMBELIAN_TEST_MAIN(TestDocumentRegisters)
#include "test_document_registers.moc"
