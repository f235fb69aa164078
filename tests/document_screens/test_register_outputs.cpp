// The date filter of every document register, one row per kind, and what a
// register puts out: the card selected, the printed invoice and the export.
#include "controller/document_controller.h"
#include "output/print_service.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/base_widget/mode_export.h"
#include "view/document/filter_tanggal.h"
#include "view/widget/date_range_picker.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

using Answer = FakeServer::Answer;

class TestRegisterOutputs : public QObject
{
    Q_OBJECT
private slots:
    // "OK" acts only with a complete range, and then reloads exactly once
    void filterOkNeedsCompleteRange_data() { registerKindRows(); }
    void filterOkNeedsCompleteRange()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        auto *s = openRegister(h, k.name);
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
        auto *s = openRegister(h, k.name);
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

    // a range whose load fails: the rows stay, and the date box, the range, the
    // picker and the export's title name the rows' own range again
    void aFailedRangeLoadKeepsTheRowsUnderTheirRange_data() { registerKindRows(); }
    void aFailedRangeLoadKeepsTheRowsUnderTheirRange()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        auto *s = openRegister(h, k.name);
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

    // a tap on a card selects it; print with nothing selected is refused
    void cardTapSelects_data() { registerKindRows(); }
    void cardTapSelects()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(2);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-1"), registerRow("DOC-2")}));
        auto *s = openRegister(h, k.name);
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
        auto *s = openRegister(h, k.name);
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
        auto *s = openRegister(h, k.name);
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
};

PEMBELIAN_TEST_MAIN(TestRegisterOutputs)
#include "test_register_outputs.moc"
