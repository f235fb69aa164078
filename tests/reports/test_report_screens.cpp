#include "report_fixture.h"
#include "support/readers.h"
#include "support/screen_harness.h"
#include "view/document/filter_tanggal.h"
#include "view/home/home_menu.h"
#include "view/laporan/lap_kas_screen.h"
#include "view/laporan/lap_stockabahan_screen.h"
#include "view/laporan/my_data.h"
#include "view/widget/date_range_picker.h"
#include "view/widget/paginated_table.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

using namespace reports;

namespace {
const char *kNames[] = {"kas",       "bank",      "memo",     "pobahan",
                        "belibahan", "thutbahan", "hutbahan", "stockabahan"};

// the screen the "Laporan" menu opens for a group and an item
Screen *fromMenu(const QString &group, const QString &item)
{
    for (const HomeMenu &m : homeMenus())
        if (m.label == "Laporan")
            for (const HomeMenuGroup &g : m.groups)
                if (g.label == group)
                    for (const HomeMenuItem &i : g.items)
                        if (i.label == item)
                            return i.make();
    return nullptr;
}

LaporanScreen *openReport(ScreenHarness &h, const QString &group, const QString &item)
{
    Screen *s = fromMenu(group, item);
    if (!s)
        return nullptr;
    h.push(s);
    return qobject_cast<LaporanScreen *>(s);
}

// what the table shows: header texts, and the cells of the page's rows
QStringList headers(LaporanScreen *s)
{
    QStringList out;
    QAbstractItemModel *m = s->table()->view()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}
QStringList cellsOf(LaporanScreen *s, int pageRow)
{
    QStringList out;
    QAbstractItemModel *m = s->table()->view()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->index(pageRow, c).data().toString();
    return out;
}
int pageRows(LaporanScreen *s)
{
    return s->table()->view()->model()->rowCount();
}
QString footer(LaporanScreen *s)
{
    return s->table()->footerText()->text();
}

} // namespace

class TestReportScreens : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestEnv::get().clock.fixed = QDateTime(QDate(2024, 3, 5), QTime(9, 0)); }

    // each menu entry opens its report for today, with its columns and cells
    void eachMenuEntryOpensItsReport_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("cells"); // of row(1)
        const QStringList book{"No Bukti", "Tanggal", "Keterangan", "Bacno", "Bnama", "Tipe", "Total", ""};
        const QStringList bookCells{"NO_BUKTI-1", "02/03/2024", "KET-1",    "BACNO-1",
                                    "BNAMA-1",    "TYPE-1",     "2,000.25", ""};
        const QStringList purchase{"No Bukti",      "Tanggal", "Jatuh Tempo", "Kode Supplier",
                                   "Nama Supplier", "Kota",    "Total",       ""};
        const QStringList purchaseCells{"NO_BUKTI-1", "02/03/2024", "02/04/2024", "KODES-1",
                                        "NAMAS-1",    "KOTA-1",     "4,000.00",   ""};
        auto add = [](Report r, const char *group, const char *item, const char *title, QStringList h,
                      QStringList c) {
            QTest::newRow(kNames[int(r)])
                << int(r) << QString(group) << QString(item) << QString(title) << h << c;
        };
        add(Report::Pobahan, "Purchase Order", "Bahan", "Laporan Purchase Order Bahan", purchase,
            purchaseCells);
        add(Report::Belibahan, "Pembelian", "Bahan", "Laporan Pembelian Bahan", purchase, purchaseCells);
        add(Report::Thutbahan, "Transaksi Hutang", "Bahan", "Laporan Transaksi Hutang Bahan", purchase,
            purchaseCells);
        add(Report::Hutbahan, "Pembayaran Hutang", "Bahan", "Laporan Pembayaran Hutang Bahan",
            {"No Bukti", "Tanggal", "Kode Supplier", "Nama Supplier", "Alamat", "Kota", "Total", ""},
            {"NO_BUKTI-1", "02/03/2024", "KODES-1", "NAMAS-1", "ALAMAT-1", "KOTA-1", "4,000.00", ""});
        add(Report::Stockabahan, "Mutasi", "Bahan", "Laporan Mutasi Bahan",
            {"No Bukti", "Tanggal", "Total Qty", ""}, {"NO_BUKTI-1", "02/03/2024", "11.00", ""});
        add(Report::Kas, "Lainnya", "Laporan Kas", "Laporan Kas Masuk/Keluar", book, bookCells);
        add(Report::Bank, "Lainnya", "Laporan Bank", "Laporan Bank Masuk/Keluar", book, bookCells);
        add(Report::Memo, "Lainnya", "Laporan Memorial", "Laporan Memorial",
            {"No Bukti", "Tanggal", "Keterangan", "Debet", "Kredit", ""},
            {"NO_BUKTI-1", "02/03/2024", "KET-1", "600.00", "0.00", ""});
    }
    void eachMenuEntryOpensItsReport()
    {
        QFETCH(int, report);
        QFETCH(QString, group);
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, cells);
        ScreenHarness h;
        LaporanController *c = controller(Report(report));
        h.server.on(c->kind().endpoint, FakeServer::Answer::rows(rows(3)));
        LaporanScreen *s = openReport(h, group, item);
        QVERIFY(s);
        QCOMPARE(s->controller(), c);
        QCOMPARE(s->title(), title);
        QTRY_COMPARE(pageRows(s), 3);
        QCOMPARE(h.server.endpoints(), QStringList{c->kind().endpoint});
        QCOMPARE(s->dateLabel()->text(), QString("05/03/2024 - 05/03/2024"));
        QCOMPARE(::headers(s), headers);
        QCOMPARE(cellsOf(s, 1), cells);
        // amounts stand at the right, everything else in the middle, titles as their cells
        QAbstractItemModel *m = s->table()->view()->model();
        for (int col = 0; col < headers.size() - 1; ++col) {
            const bool amount = cells[col].contains(QRegularExpression("^[\\d,]+\\.\\d\\d$"));
            const int align = m->index(1, col).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
            QCOMPARE(align, int(amount ? Qt::AlignRight : Qt::AlignHCenter));
            QCOMPARE(m->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                         Qt::AlignHorizontal_Mask,
                     align);
        }
        QVERIFY(s->exportButton()->isVisible());
        QCOMPARE(s->printButton()->text(), QString("Cetak"));
        QTest::mouseClick(s->backButton(), Qt::LeftButton);
        QCOMPARE(h.nav->depth(), 0);
    }

    void cells_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the row lacks the key
        QTest::addColumn<QString>("shown");
        const int kas = int(Report::Kas);
        QTest::newRow("amount") << kas << "JUMLAH" << QJsonValue(1500) << "1,500.00";
        QTest::newRow("zero") << kas << "JUMLAH" << QJsonValue(0) << "0.00";
        QTest::newRow("negative") << kas << "JUMLAH" << QJsonValue(-1500) << "-1,500.00";
        QTest::newRow("half") << kas << "JUMLAH" << QJsonValue(0.5) << "0.50";
        QTest::newRow("rounded") << kas << "JUMLAH" << QJsonValue(1234.567) << "1,234.57";
        QTest::newRow("millions") << kas << "JUMLAH" << QJsonValue(12500000.0) << "12,500,000.00";
        QTest::newRow("amount as text") << kas << "JUMLAH" << QJsonValue("1500.50") << "1,500.50";
        // from the exact amount: half a sen rounds away from zero, digits past a
        // double's precision stay, and a value past what an amount holds shows as it stands
        QTest::newRow("half a sen") << kas << "JUMLAH" << QJsonValue(1500.005) << "1,500.01";
        QTest::newRow("below half a sen, negative") << kas << "JUMLAH" << QJsonValue(-0.004) << "0.00";
        QTest::newRow("past a double's digits")
            << kas << "JUMLAH" << QJsonValue("12345678901234567.89") << "12,345,678,901,234,567.89";
        QTest::newRow("past what an amount holds") << kas << "JUMLAH" << QJsonValue("1e20") << "1e20";
        QTest::newRow("amount missing") << kas << "JUMLAH" << QJsonValue(QJsonValue::Undefined) << "";
        QTest::newRow("amount unreadable") << kas << "JUMLAH" << QJsonValue("n/a") << "n/a";
        QTest::newRow("quantity") << int(Report::Stockabahan) << "TOTAL_QTY" << QJsonValue(12) << "12.00";
        QTest::newRow("date") << kas << "TGL" << QJsonValue("2024-03-05") << "05/03/2024";
        QTest::newRow("server midnight, UTC")
            << kas << "TGL" << QJsonValue("2024-03-04T17:00:00.000Z") << "05/03/2024";
        QTest::newRow("date-time, local")
            << kas << "TGL" << QJsonValue("2024-03-05T23:30:00") << "05/03/2024";
        QTest::newRow("date with offset")
            << kas << "TGL" << QJsonValue("2024-03-05T01:00:00+09:00") << "04/03/2024";
        QTest::newRow("not a date") << kas << "TGL" << QJsonValue("belum") << "belum";
        QTest::newRow("text missing") << kas << "KET" << QJsonValue(QJsonValue::Undefined) << "";
        QTest::newRow("text null") << kas << "KET" << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("text number") << kas << "BACNO" << QJsonValue(110101) << "110101";
    }
    void cells()
    {
        QFETCH(int, report);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        const laporan::Kind &kind = laporan::kind(Report(report));
        Row r = row(1);
        r.remove(key);
        if (!value.isUndefined())
            r.insert(key, value);
        MyData data(kind, {r});
        int col = -1;
        for (int i = 0; i < kind.columns.size(); ++i)
            if (kind.columns[i].key == key)
                col = i;
        QVERIFY(col >= 0);
        QCOMPARE(data.data(data.index(0, col)).toString(), shown);
        QCOMPARE(data.rowCount(), 1);
        QVERIFY(!data.isRowCountApproximate());
        QCOMPARE(data.selectedRowCount(), 0);
        QVERIFY(!(data.flags(data.index(0, col)) & Qt::ItemIsSelectable));
    }

    // a row's number goes to the log only when its category is asked for
    void rowNumbersAreLoggedOnlyWhenAsked()
    {
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (QLatin1String(context.category) == QLatin1String("pembelian.laporan.rows"))
                    logged << message;
            });
        const auto restore = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
        });
        const laporan::Kind &kind = laporan::kind(Report::Kas);
        MyData quiet(kind, {row(1)});
        (void)quiet.data(quiet.index(0, 0));
        QCOMPARE(logged, QStringList());
        QLoggingCategory::setFilterRules("pembelian.laporan.rows.debug=true");
        MyData asked(kind, {row(1)});
        (void)asked.data(asked.index(0, 0));
        QCOMPARE(logged.size(), 1);
    }

    // pages of 8 with a footer that says which rows are shown
    void pagesOfEight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("20 rows") << 20 << QList<int>{8, 8, 4};
        QTest::newRow("9 rows") << 9 << QList<int>{8, 1};
        QTest::newRow("8 rows") << 8 << QList<int>{8};
        QTest::newRow("1 row") << 1 << QList<int>{1};
    }
    void pagesOfEight()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, pages);
        ScreenHarness h;
        h.server.on("lap_kas", FakeServer::Answer::rows(rows(count)));
        auto *s = h.push(new LapKasScreen());
        QTRY_VERIFY(!s->showsEmpty());
        PaginatedTable *t = s->table();
        QCOMPARE(t->pageCount(), pages.size());
        int first = 0;
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(t->page(), p);
            QCOMPARE(pageRows(s), pages[p]);
            QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-%1").arg(first));
            QCOMPARE(cellsOf(s, pages[p] - 1).first(), QString("NO_BUKTI-%1").arg(first + pages[p] - 1));
            QCOMPARE(
                footer(s),
                QString("Showing %1 to %2 of %3 entries").arg(first + 1).arg(first + pages[p]).arg(count));
            QCOMPARE(t->previousButton()->isEnabled(), p > 0);
            QCOMPARE(t->nextButton()->isEnabled(), p + 1 < pages.size());
            first += pages[p];
            QTest::mouseClick(t->nextButton(), Qt::LeftButton);
        }
        QCOMPARE(t->page(), pages.size() - 1); // Next on the last page stays
        for (int p = pages.size() - 1; p > 0; --p)
            QTest::mouseClick(t->previousButton(), Qt::LeftButton);
        QCOMPARE(t->page(), 0);
        QCOMPARE(footer(s), QString("Showing 1 to %1 of %2 entries").arg(pages[0]).arg(count));
    }

    // a long description keeps its whole text while the window has room for it
    void columnsFitTheirTexts()
    {
        ScreenHarness h;
        Rows data = rows(3);
        data[1]["KET"] = "Transfer dari PT Sinar Jaya untuk pelunasan faktur";
        h.server.on("lap_bank", FakeServer::Answer::rows(data));
        LaporanScreen *s = openReport(h, "Lainnya", "Laporan Bank");
        QTRY_COMPARE(pageRows(s), 3);
        QTableView *view = s->table()->view();
        const int ket = 2;
        const QFontMetrics fm(view->font());
        QVERIFY(view->columnWidth(ket) > fm.horizontalAdvance(data[1]["KET"].toString()));
        int sum = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            sum += view->columnWidth(c);
        QVERIFY(qAbs(sum - view->viewport()->width()) <= view->model()->columnCount());
        // a narrow window: the columns share what there is, nothing runs past the edge
        h.window->resize(700, 800);
        QTRY_VERIFY(view->viewport()->width() < 700);
        sum = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            sum += view->columnWidth(c);
        QVERIFY2(sum <= view->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(sum).arg(view->viewport()->width())));
    }

    // new rows show their first page; a rebuild for anything else keeps the page
    void newRowsStartAtTheFirstPage()
    {
        ScreenHarness h;
        auto *c = controller(Report::Kas);
        h.server.once("lap_kas", FakeServer::Answer::rows(rows(20)));
        auto *s = h.push(new LapKasScreen());
        QTRY_COMPARE(s->table()->pageCount(), 3);
        s->table()->nextPage();
        s->table()->nextPage();
        c->onSelectionChanged(DateSelection::range({2024, 2, 1}, {}));
        QCOMPARE(s->table()->page(), 2);
        QCOMPARE(s->dateLabel()->text(), QString("01/02/2024 - 01/02/2024"));

        h.server.once("lap_kas", FakeServer::Answer::rows(rows(5, 30)));
        c->onSelectionChanged(DateSelection::range({2024, 2, 1}, {2024, 2, 9}));
        await(c->select_data());
        QCOMPARE(s->table()->page(), 0);
        QCOMPARE(pageRows(s), 5);
        QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-30"));
        QCOMPARE(footer(s), QString("Showing 1 to 5 of 5 entries"));

        // as long as before, still from page 1
        h.server.once("lap_kas", FakeServer::Answer::rows(rows(20)));
        await(c->select_data());
        s->table()->nextPage();
        h.server.once("lap_kas", FakeServer::Answer::rows(rows(20, 40)));
        await(c->select_data());
        QCOMPARE(s->table()->page(), 0);
        QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-40"));

        // none: "Tidak ada data"; rows again: the table at its first page
        h.server.once("lap_kas", FakeServer::Answer::rows(Rows{}));
        await(c->select_data());
        QVERIFY(s->showsEmpty());
        h.server.once("lap_kas", FakeServer::Answer::rows(rows(12)));
        await(c->select_data());
        QVERIFY(!s->showsEmpty());
        QCOMPARE(footer(s), QString("Showing 1 to 8 of 12 entries"));
    }

    // a failed load is no empty answer: "Error", and no "Tidak ada data"
    void failedLoadShowsNoNoData()
    {
        ScreenHarness h;
        h.server.on("lap_stockabahan", FakeServer::Answer::raw(200, "application/json", "{}"));
        auto *s = h.push(new LapStockabahanScreen());
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QVERIFY(!s->showsEmpty());
    }

    // after a failed first load, "OK" without a pick loads the range the dialog shows
    void aFailedFirstLoadThenOkSendsTheRangeShown()
    {
        ScreenHarness h;
        h.server.on("lap_stockabahan", FakeServer::Answer::raw(502, "text/plain", "Bad Gateway"));
        auto *s = h.push(new LapStockabahanScreen());
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        QCOMPARE(s->dateLabel()->text(), QString("Pilih tanggal"));
        h.server.clearRequests();
        h.server.on("lap_stockabahan", FakeServer::Answer::rows(rows(2)));
        QTest::mouseClick(s->dateBox(), Qt::LeftButton);
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        const QDate from = filter->picker()->rangeStart(), to = filter->picker()->rangeEnd();
        QCOMPARE(from, QDate(2024, 3, 5));
        QVERIFY(filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QTRY_COMPARE(h.server.count("lap_stockabahan"), 1);
        QCOMPARE(h.server.last("lap_stockabahan")->value("tgla"), from.toString("yyyy-MM-dd"));
        QCOMPARE(h.server.last("lap_stockabahan")->value("tglb"), to.toString("yyyy-MM-dd"));
        QTRY_COMPARE(pageRows(s), 2);
        QCOMPARE(s->dateLabel()->text(), QString("05/03/2024 - 05/03/2024"));
    }

    void noRowsShowTidakAdaData()
    {
        ScreenHarness h;
        auto *s = h.push(new LapStockabahanScreen());
        QTRY_COMPARE(h.server.count("lap_stockabahan"), 1);
        QCoreApplication::processEvents();
        QVERIFY(s->showsEmpty());
        bool shown = false;
        for (QLabel *l : s->findChildren<QLabel *>())
            shown |= l->text() == "Tidak ada data" && l->isVisible();
        QVERIFY(shown);
        // "Cetak" then has nothing to print
        QTest::mouseClick(s->printButton(), Qt::LeftButton);
        QTRY_VERIFY(hasToast("Tidak ada data untuk di export", ""));
        QVERIFY(TestEnv::get().opener.opened.isEmpty());
    }

    // the filter: the date box follows every pick, "OK" loads the picked range once
    void theFilterLoadsThePickedRange()
    {
        ScreenHarness h;
        h.server.on("lap_memo", [](const FakeServer::Request &r) {
            return FakeServer::Answer::rows(r.value("tgla") == "2024-02-01" ? rows(2, 50) : rows(3));
        });
        LaporanScreen *s = openReport(h, "Lainnya", "Laporan Memorial");
        QTRY_COMPARE(pageRows(s), 3);
        h.server.clearRequests();

        QTest::mouseClick(s->dateBox(), Qt::LeftButton);
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        filter->picker()->choose(QDate(2024, 2, 1));
        QCOMPARE(s->dateLabel()->text(), QString("01/02/2024 - 01/02/2024"));
        QVERIFY(!filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QCoreApplication::processEvents();
        QVERIFY(filter->isVisible());
        QVERIFY(h.server.requests().isEmpty());

        filter->picker()->choose(QDate(2024, 2, 15));
        QCOMPARE(s->dateLabel()->text(), QString("01/02/2024 - 15/02/2024"));
        QVERIFY(filter->okButton()->property("rangeComplete").toBool());
        filter->okButton()->click();
        QTRY_COMPARE(pageRows(s), 2);
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        QCOMPARE(h.server.count("lap_memo"), 1);
        QCOMPARE(h.server.last("lap_memo")->value("tgla"), QString("2024-02-01"));
        QCOMPARE(h.server.last("lap_memo")->value("tglb"), QString("2024-02-15"));
        QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-50"));

        // a range picked and the dialog closed: the box shows it, nothing loads
        QTest::mouseClick(s->dateBox(), Qt::LeftButton);
        filter = h.dialog<FilterTanggal>();
        QCOMPARE(filter->picker()->rangeStart(), QDate(2024, 2, 1)); // opens on the last pick
        filter->picker()->choose(QDate(2024, 3, 1));
        filter->picker()->choose(QDate(2024, 3, 4));
        filter->findChild<QToolButton *>("filterClose")->click();
        QTRY_VERIFY(!h.dialog<FilterTanggal>());
        QCOMPARE(s->dateLabel()->text(), QString("01/03/2024 - 04/03/2024"));
        QCOMPARE(h.server.count("lap_memo"), 1);
        QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-50"));
    }

    // opened again: today in the date box, the earlier rows until the new ones
    // come, and "OK" as the last pick left it
    void openingAgainStartsFromToday()
    {
        ScreenHarness h;
        auto *c = controller(Report::Pobahan);
        h.server.once("lap_pobahan", FakeServer::Answer::rows(rows(4)));
        LaporanScreen *s = openReport(h, "Purchase Order", "Bahan");
        QTRY_COMPARE(pageRows(s), 4);
        c->onSelectionChanged(DateSelection::range({2024, 1, 1}, {})); // left with a start only
        h.nav->pop();

        h.server.once("lap_pobahan", FakeServer::Answer::rows(rows(1, 70)).after(400));
        s = openReport(h, "Purchase Order", "Bahan");
        QCoreApplication::processEvents();
        QCOMPARE(s->dateLabel()->text(), QString("05/03/2024 - 05/03/2024"));
        QCOMPARE(pageRows(s), 4);
        QTest::mouseClick(s->dateBox(), Qt::LeftButton);
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(!filter->okButton()->property("rangeComplete").toBool());
        QTRY_COMPARE(pageRows(s), 1);
        QCOMPARE(cellsOf(s, 0).first(), QString("NO_BUKTI-70"));
    }

    // "Cetak" writes the report's PDF and opens it; "Export" does nothing
    void cetakWritesThePdf()
    {
        ScreenHarness h;
        h.server.on("lap_kas", FakeServer::Answer::rows(rows(3)));
        auto *s = h.push(new LapKasScreen());
        QTRY_COMPARE(pageRows(s), 3);
        TestEnv::get().notifier.clear();
        TestEnv::get().opener.opened.clear();
        const int requests = h.server.requests().size();
        QTest::mouseClick(s->exportButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        QCOMPARE(TestEnv::get().notifier.shows, 0);
        QCOMPARE(h.server.requests().size(), requests);

        QTest::mouseClick(s->printButton(), Qt::LeftButton);
        QTRY_COMPARE(TestEnv::get().opener.opened.size(), 1);
        QVERIFY(TestEnv::get().opener.opened.first().endsWith("/Laporan Kas Masuk Keluar.pdf"));
        QCOMPARE(TestEnv::get().notifier.open, 0);
        QVERIFY(readers::pdfText(TestEnv::get().opener.opened.first()).contains("NO_BUKTI-2"));
    }
};

PEMBELIAN_TEST_MAIN(TestReportScreens)
#include "test_report_screens.moc"
