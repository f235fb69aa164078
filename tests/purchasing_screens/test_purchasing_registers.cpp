#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/terimabhn_controller.h"
#include "screen_harness.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/belibahan/data_belibahan_screen.h"
#include "view/document/filter_tanggal.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/terimabhn/terimabhn_screen.h"
#include "view/widget/date_range_picker.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {
struct RegisterCase
{
    QString list;   // endpoint that loads the register
    QString remove; // endpoint that deletes
};

RegisterCase caseOf(const QString &kind)
{
    if (kind == "po")
        return {"tampil_po_bahan", "hapus_po_bahan"};
    if (kind == "tr")
        return {"tampil_terimabahan", "hapus_terimabhn"};
    return {"tampil_beli_bahan", "hapus_beli_bahan"};
}

DocumentRegisterScreen *open(ScreenHarness &h, const QString &kind)
{
    DocumentRegisterScreen *s = nullptr;
    if (kind == "po")
        s = new DataPobahanScreen();
    else if (kind == "tr")
        s = new TerimabhnScreen();
    else
        s = new DataBelibahanScreen();
    h.push(s);
    return s;
}

QPoint pointOf(DocumentRegisterScreen *s, int row, CardDelegate::Part part)
{
    const QRect item = s->list()->visualRect(s->model()->index(row));
    const CardDelegate::Geometry g = s->delegate()->geometry(item);
    switch (part) {
    case CardDelegate::Part::Edit:
        return g.edit.center();
    case CardDelegate::Part::Delete:
        return g.remove.center();
    default:
        return g.columns[1].center();
    }
}

void click(DocumentRegisterScreen *s, int row, CardDelegate::Part part)
{
    QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, pointOf(s, row, part));
}
}

class TestPurchasingRegisters : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTodayAndShowsCards()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO2612BH-1"), orderRow("PO2612BH-2")}));
        ctrl<PobahanController>()->searchController->setText("sumber");
        auto *s = open(h, "po");
        QTRY_COMPARE(s->model()->rowCount(), 2);
        const auto req = *h.server.last("tampil_po_bahan");
        QCOMPARE(req.value("cari"), QString("sumber"));
        QCOMPARE(req.value("tglawal"), QString("2026-12-15"));
        QCOMPARE(req.value("tglakhir"), QString("2026-12-15"));
        QCOMPARE(s->dateButton()->text(), QString("15/12/2026 - 15/12/2026"));
        // the search field shows the text kept from the last visit
        QCOMPARE(s->searchField()->text(), QString("sumber"));
        QVERIFY(!s->showsEmpty());
    }

    void emptyReplyShowsNoData()
    {
        ScreenHarness h(1);
        auto *s = open(h, "tr");
        QTRY_COMPARE(h.server.count("tampil_terimabahan"), 1);
        QVERIFY(s->showsEmpty());
    }

    // a failed load is no empty answer: "Error", and no "Tidak ada data"
    void failedLoadShowsNoNoData()
    {
        ScreenHarness h(1);
        h.server.on("tampil_terimabahan", FakeServer::Answer::raw(500, "text/html", "<html>down</html>"));
        auto *s = open(h, "tr");
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QVERIFY(!s->showsEmpty());
        // the server answers again with no rows: now it said so
        h.server.on("tampil_terimabahan", FakeServer::Answer::rows(Rows{}));
        await(ctrl<TerimabhnController>()->select_data());
        QVERIFY(s->showsEmpty());
    }

    void searchReloadsAtEveryKeystroke()
    {
        ScreenHarness h(1);
        auto *s = open(h, "bl");
        QTRY_COMPARE(h.server.count("tampil_beli_bahan"), 1);
        QTest::keyClicks(s->searchField(), "cv");
        QTRY_COMPARE(h.server.count("tampil_beli_bahan"), 3);
        QCOMPARE(h.server.last("tampil_beli_bahan")->value("cari"), QString("cv"));
        QCOMPARE(ctrl<BelibahanController>()->searchController->text(), QString("cv"));
    }

    void roleGates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        for (const char *k : {"po", "tr", "bl"})
            for (int role : {1, 2, 3})
                QTest::newRow(qPrintable(QString("%1 role %2").arg(k).arg(role))) << QString(k) << role;
    }
    void roleGates()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        ScreenHarness h(role);
        h.server.on(caseOf(kind).list, FakeServer::Answer::rows(Rows{orderRow("X-1")}));
        auto *s = open(h, kind);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        const bool manager = role == 1;
        QCOMPARE(s->addButton()->isVisible(), manager);
        const QRect item = s->list()->visualRect(s->model()->index(0));
        QCOMPARE(!s->delegate()->geometry(item).edit.isEmpty(), manager);
        // a click where Edit would stand opens no form for the others
        click(s, 0, CardDelegate::Part::Edit);
        QCOMPARE(h.nav->depth(), manager ? 2 : 1);
    }

    void deleteGates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("outcome"); // confirm, noAccess, nothing
        QTest::newRow("order, staff") << "po" << 2 << 0 << "confirm";
        QTest::newRow("purchase, staff") << "bl" << 3 << 0 << "confirm";
        QTest::newRow("receipt, manager") << "tr" << 1 << 0 << "confirm";
        QTest::newRow("receipt, staff") << "tr" << 2 << 0 << "noAccess";
        QTest::newRow("receipt, staff PJL") << "tr" << 3 << 0 << "noAccess";
        QTest::newRow("posted receipt, manager") << "tr" << 1 << 1 << "nothing";
    }
    void deleteGates()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, posted);
        QFETCH(QString, outcome);
        ScreenHarness h(role);
        Row row = orderRow("DOC-7");
        row["POSTED"] = posted;
        h.server.on(caseOf(kind).list, FakeServer::Answer::rows(Rows{row}));
        auto *s = open(h, kind);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        TestEnv::get().notifier.clear();
        click(s, 0, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QCOMPARE(confirm != nullptr, outcome == "confirm");
        QCOMPARE(hasToast("No Access", ""), outcome == "noAccess");
        if (!confirm)
            return;
        h.server.clearRequests();
        buttonWithText(confirm, "Iya")->click();
        QTRY_VERIFY(hasToast("Delete Success !", "Berhasil menghapus data"));
        QCOMPARE(h.server.last(caseOf(kind).remove)->value("no_bukti"), QString("DOC-7"));
        // the register was reloaded before the banner
        QCOMPARE(h.server.endpoints(), (QStringList{caseOf(kind).remove, caseOf(kind).list}));
    }

    void deleteKeepsTheTappedDocument()
    {
        ScreenHarness h(1);
        h.server.once("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO-A"), orderRow("PO-B")}));
        auto *s = open(h, "po");
        QTRY_COMPARE(s->model()->rowCount(), 2);
        click(s, 1, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        // a reload while the dialog is open puts another order at that position
        h.server.once("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO-C"), orderRow("PO-D")}));
        await(ctrl<PobahanController>()->select_data());
        QCOMPARE(rowText(s->model()->rows().at(1), "NO_BUKTI"), QString("PO-D"));
        buttonWithText(confirm, "Iya")->click();
        QTRY_COMPARE(h.server.count("hapus_po_bahan"), 1);
        QCOMPARE(h.server.last("hapus_po_bahan")->value("no_bukti"), QString("PO-B"));
    }

    void deleteCanBeDeclined()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO-A")}));
        auto *s = open(h, "po");
        QTRY_COMPARE(s->model()->rowCount(), 1);
        click(s, 0, CardDelegate::Part::Delete);
        buttonWithText(h.dialog<NotifHapus>(), "Tidak")->click();
        QCoreApplication::processEvents();
        QCOMPARE(h.server.count("hapus_po_bahan"), 0);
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
    }
    void cardAmount()
    {
        QFETCH(QString, kind);
        QFETCH(Row, row);
        QFETCH(QString, shown);
        const RegisterLook look = kind == "po" ? PobahanCard::look()
                                  : kind == "tr" ? TerimabhnCard::look()
                                                 : BelibahanCard::look();
        QCOMPARE(look.amount(row), shown);
    }

    void cardTapSelects()
    {
        ScreenHarness h(2);
        h.server.on("tampil_beli_bahan", FakeServer::Answer::rows(Rows{orderRow("BL-1"), orderRow("BL-2")}));
        auto *s = open(h, "bl");
        QTRY_COMPARE(s->model()->rowCount(), 2);
        QVERIFY(buttonWithText(s->appBar(), "Cetak Invoice"));
        // print with nothing selected is refused
        buttonWithText(s->appBar(), "Cetak Invoice")->click();
        QVERIFY(hasToast("Peringatan", "Silahkan pilih satu transaksi untuk di cetak !"));
        click(s, 1, CardDelegate::Part::Card);
        QCOMPARE(ctrl<BelibahanController>()->selectedIndex(), std::optional<int>(1));
        QCOMPARE(s->model()->selected(), 1);
    }

    void exportChoices_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("toast"); // what the controller answers with no rows
        QTest::newRow("all") << "Export Semua Transaksi" << "Tidak ada data untuk di export";
        QTest::newRow("one") << "Export per Transaksi" << "Silahkan pilih 1 invoice untuk di download !";
        QTest::newRow("by customer") << "Export by Customer" << "";
    }
    void exportChoices()
    {
        QFETCH(QString, choice);
        QFETCH(QString, toast);
        ScreenHarness h(1);
        auto *s = open(h, "po");
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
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

    // "OK" acts only with a complete range, and then reloads exactly once
    void filterOkNeedsCompleteRange()
    {
        ScreenHarness h(1);
        auto *s = open(h, "po");
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        h.server.clearRequests();
        s->dateButton()->click();
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        auto *c = ctrl<PobahanController>();

        filter->picker()->choose(QDate(2026, 12, 1));
        QCOMPARE(c->label, QString("01/12/2026 - 01/12/2026"));
        QCOMPARE(s->dateButton()->text(), QString("01/12/2026 - 01/12/2026"));
        QVERIFY(!filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QCoreApplication::processEvents();
        QVERIFY(filter->isVisible());
        QCOMPARE(h.server.count("tampil_po_bahan"), 0);

        filter->picker()->choose(QDate(2026, 12, 10));
        QVERIFY(filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        const auto req = *h.server.last("tampil_po_bahan");
        QCOMPARE(req.value("tglawal"), QString("2026-12-01"));
        QCOMPARE(req.value("tglakhir"), QString("2026-12-10"));
        QCOMPARE(s->dateButton()->text(), QString("01/12/2026 - 10/12/2026"));
        QCoreApplication::processEvents();
        QCOMPARE(h.server.count("tampil_po_bahan"), 1);
    }

    void filterCloseKeepsRangeWithoutReload()
    {
        ScreenHarness h(1);
        auto *s = open(h, "tr");
        QTRY_COMPARE(h.server.count("tampil_terimabahan"), 1);
        s->dateButton()->click();
        auto *filter = h.dialog<FilterTanggal>();
        filter->picker()->choose(QDate(2026, 11, 2));
        filter->picker()->choose(QDate(2026, 11, 30));
        filter->findChild<QToolButton *>("filterClose")->click();
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        QCOMPARE(h.server.count("tampil_terimabahan"), 1);
        // the next keystroke uses the range picked
        QTest::keyClicks(s->searchField(), "a");
        QTRY_COMPARE(h.server.count("tampil_terimabahan"), 2);
        QCOMPARE(h.server.last("tampil_terimabahan")->value("tglawal"), QString("2026-11-02"));
        // reopening the filter shows the range it holds
        s->dateButton()->click();
        QCOMPARE(h.dialog<FilterTanggal>()->picker()->rangeEnd(), QDate(2026, 11, 30));
    }

    // only the newest request's reply is shown
    void newestReplyWins()
    {
        ScreenHarness h(1);
        h.server.once("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("OLD")}).after(300));
        h.server.once("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("NEW")}));
        h.server.once("tampil_po_bahan", FakeServer::Answer::rows(Rows{orderRow("LAST")}).after(600));
        auto *s = open(h, "po");
        QStringList shown;
        connect(ctrl<PobahanController>(), &Controller::changed, s, [&] {
            if (s->model()->rowCount())
                shown << rowText(s->model()->rows().at(0), "NO_BUKTI");
        });
        QTest::keyClicks(s->searchField(), "n");
        QTRY_COMPARE(s->model()->rowCount(), 1);
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("NEW"));
        // a third request that answers after the first: the first reply has come meanwhile
        await(ctrl<PobahanController>()->select_data());
        QVERIFY2(!shown.contains("OLD"), qPrintable(shown.join(',')));
        QCOMPARE(rowText(s->model()->rows().at(0), "NO_BUKTI"), QString("LAST"));
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingRegisters)
#include "test_purchasing_registers.moc"
