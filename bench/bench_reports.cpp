// A report of 20,000 rows: the reply parsed, shown and its first page
// painted, against parsing the reply alone; and its PDF through "Cetak"
// against a bare QPdfWriter loop that writes the same cells.
#include "bench_support.h"
#include "config/export_pdf.h"
#include "controller/laporan_pobahan_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "output/cell_text.h"
#include "output/page_flow.h"
#include "support/fake_server.h"
#include "support/readers.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/laporan/lap_pobahan_screen.h"
#include "view/widget/paginated_table.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {
constexpr int kRows = 20000;

// narrow: names short enough for the PDF's narrowest columns, so no cell wraps
RestReply reply(bool narrow)
{
    const char *suppliers[] = {"CV Sumber Makmur", "PT Baja Prima", "UD Jaya Abadi", "CV Cat Warna Indah"};
    const char *cities[] = {"Bandung", "Bekasi", "Bogor", "Cimahi"};
    const char *shortSuppliers[] = {"CV Sumber", "PT Baja", "UD Jaya", "CV Warna"};
    const char *shortCities[] = {"Bdg", "Bks", "Bgr", "Cmh"};
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i)
        rows.append(QJsonObject{{"NO_ID", i + 1},
                                {"NO_BUKTI", QString("PO2612BH-%1").arg(i + 1)},
                                {"TGL", i % 2 ? "2026-12-14T17:00:00.000Z" : "2026-12-15"},
                                {"JTEMPO", "2027-01-14"},
                                {"KODES", QString("S%1").arg(i % 4 + 1, 3, 10, QChar('0'))},
                                {"NAMAS", narrow ? shortSuppliers[i % 4] : suppliers[i % 4]},
                                {"ALAMAT", "Jl. Industri Raya 2"},
                                {"KOTA", narrow ? shortCities[i % 4] : cities[i % 4]},
                                {"NOTES", "kirim pagi"},
                                {"TOTAL_QTY", 12.0},
                                {"TOTAL", 1462500.0 + 17500 * (i % 50)},
                                {"POSTED", 0}});
    RestReply r;
    r.status = 200;
    r.contentType = "application/json";
    r.body = QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
    return r;
}

const RestReply &theReply(bool narrow = false)
{
    static const RestReply wide = reply(false);
    static const RestReply shortNames = reply(true);
    return narrow ? shortNames : wide;
}

void BM_ParseReply(benchmark::State &state)
{
    const RestReply &r = theReply(); // made once, before the clock runs
    for (auto _ : state) {
        Rows rows = rest::parseRows(r);
        benchmark::DoNotOptimize(rows.size());
    }
}

// what a completed load does: the rows replace data_list, the screen rebuilds
// on the notification and the first page is painted
void BM_ParseShowAndPaint(benchmark::State &state)
{
    QMainWindow window;
    window.resize(1280, 800);
    auto *nav = new Navigator(&window);
    window.setCentralWidget(nav);
    Navigator::setRoot(nav);
    auto *c = ctrl<LapPobahanController>();
    auto *screen = new LapPobahanScreen();
    nav->push(screen);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    QTest::qWait(500); // the screen's own opening load is answered and shown
    const RestReply &r = theReply();
    QWidget *viewport = screen->table()->view()->viewport();
    QImage canvas(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        c->assignRows(rest::parseRows(r));
        QCoreApplication::processEvents();
        QPainter p(&canvas);
        viewport->render(&p);
    }
    state.counters["rows"] = screen->table()->source() ? screen->table()->source()->rowCount() : 0;
    state.counters["page_rows"] = screen->table()->view()->model()->rowCount();
    if (!qEnvironmentVariableIsEmpty("BENCH_REPORT_PNG"))
        canvas.save(qEnvironmentVariable("BENCH_REPORT_PNG"));
    nav->pop();
    QCoreApplication::processEvents();
}

// The report's cells, as the PDF writes them
struct Cells
{
    QList<QStringList> rows;
    QStringList headers;
    QString title;
};
Cells cellsOf(bool narrow)
{
    const laporan::Kind &kind = ctrl<LapPobahanController>()->kind();
    const auto toCells = laporan::pdfCells(kind);
    Cells out{{}, laporan::pdfHeaders(kind), laporan::pdfTitle(kind)};
    for (const Row &r : rest::parseRows(theReply(narrow)))
        out.rows.append(toCells(r));
    return out;
}

// The same cells with QPdfWriter and QTextLayout alone: each cell wrapped in
// its column as the client wraps it, a row as tall as its tallest cell, the
// column titles again on every page; no shortcut for texts that fit.
void writeBarePdf(const Cells &cells, const QString &path)
{
    const QList<output::ReportColumn> &columns = export_pdf::columns();
    const QStringList &headers = cells.headers;
    QPdfWriter writer(path);
    writer.setPageLayout(output::a4Layout());
    QPainter p(&writer);
    const double s = writer.logicalDpiY() / 72.0;
    const double pageHeight = writer.height() / s;
    const double inner = writer.width() / s - 32;
    double weights = 0;
    for (const output::ReportColumn &col : columns)
        weights += col.weight;
    QList<double> x, w;
    double at = 16;
    for (const output::ReportColumn &col : columns) {
        x << at;
        w << inner * col.weight / weights;
        at += w.last();
    }
    const QFont font = output::pdfFont(10);
    const QFontMetricsF fm(font, &writer);
    const double lineHeight = fm.height() / s;
    auto lay = [&](const QString &text, int col) { return bench::wrapped(text, font, &writer, w[col] * s); };
    auto drawRow = [&](const std::vector<std::unique_ptr<QTextLayout>> &laid, double y, bool titles) {
        for (int col = 0; col < int(laid.size()); ++col) {
            const Qt::Alignment align = titles ? columns[col].header : columns[col].cell;
            for (int i = 0; i < laid[col]->lineCount(); ++i) {
                const QTextLine line = laid[col]->lineAt(i);
                const double free = w[col] - line.naturalTextWidth() / s;
                const double dx = (align & Qt::AlignRight) ? free : (align & Qt::AlignHCenter) ? free / 2 : 0;
                line.draw(&p, QPointF((x[col] + dx) * s, (y + i * lineHeight) * s));
            }
        }
    };
    const QFont titleFont = output::pdfFont(14, true);
    const QFontMetricsF titleMetrics(titleFont, &writer);
    p.setFont(titleFont);
    p.drawText(QPointF(200 * s, 16 * s + titleMetrics.ascent()), cells.title);
    p.setFont(font);
    double y = 0;
    // the page's geometry as the client's: titles padded by 4 points, a
    // rule padded by 4, 4 more before the first row
    auto titles = [&](double top) {
        top += 4;
        std::vector<std::unique_ptr<QTextLayout>> laid;
        int most = 1;
        for (int col = 0; col < int(columns.size()); ++col) {
            laid.push_back(lay(headers.value(col), col));
            most = std::max(most, laid.back()->lineCount());
        }
        drawRow(laid, top, true);
        p.fillRect(QRectF(16 * s, (top + most * lineHeight + 8) * s, inner * s, s), Qt::black);
        y = top + most * lineHeight + 17;
    };
    titles(16 + titleMetrics.height() / s + 24);
    for (const QStringList &row : cells.rows) {
        std::vector<std::unique_ptr<QTextLayout>> laid;
        int most = 1;
        for (int col = 0; col < int(columns.size()); ++col) {
            laid.push_back(lay(row.value(col), col));
            most = std::max(most, laid.back()->lineCount());
        }
        if (y + most * lineHeight > pageHeight) {
            writer.newPage();
            titles(16);
        }
        drawRow(laid, y, false);
        y += most * lineHeight;
    }
    p.fillRect(QRectF(16 * s, (y + 4) * s, inner * s, s), Qt::black);
    p.end();
}

// "Cetak": the rows to the writer's cells, laid out, written on the writer
// thread and opened, against the bare loop writing the same cells, both
// timed (wall clock) in each iteration (ratio_to_bare).
// Arg 0: realistic names, some of which wrap in their column; 1: none wraps.
void BM_ReportPdf(benchmark::State &state)
{
    auto *c = ctrl<LapPobahanController>();
    const bool narrow = state.range(0) != 0;
    c->assignRows(rest::parseRows(theReply(narrow)));
    const Cells cells = cellsOf(narrow);
    const QString bare = TestEnv::get().documents.dir.filePath("bare.pdf");
    // a message an earlier benchmark left is not this export's failure
    TestEnv::get().notifier.clear();
    bench::Ratio ratio{.clock = CLOCK_MONOTONIC};
    for (auto _ : state) {
        ratio.addBaseline([&] { writeBarePdf(cells, bare); });
        ratio.addMeasured(state, [&] { await(c->proses_export_lappobahan(), 300000); });
    }
    ratio.report(state, "ratio_to_bare");
    if (!TestEnv::get().notifier.toasts.isEmpty()) {
        state.SkipWithError("export failed");
        return;
    }
    state.counters["pages"] = readers::pdfPages(TestEnv::get().opener.opened.last());
    state.counters["bare_pages"] = readers::pdfPages(bare);
}

// the bare loop alone
void BM_BarePdfLoop(benchmark::State &state)
{
    const Cells cells = cellsOf(state.range(0) != 0);
    const QString path = TestEnv::get().documents.dir.filePath("bare.pdf");
    for (auto _ : state)
        writeBarePdf(cells, path);
    state.counters["pages"] = readers::pdfPages(path);
}
} // namespace

BENCHMARK(BM_ParseReply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseShowAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(6);
BENCHMARK(BM_BarePdfLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules("pembelian.laporan.rows.debug=false");
    TestEnv env;
    // the screen's own opening load finds no rows, and finds them at once: an
    // unanswered one would time out, and its "Error" fall into a later export
    FakeServer server;
    server.useForClient();
    server.on("lap_pobahan", FakeServer::Answer::rows(QJsonArray{}));
    return bench::run(argc, argv);
}
