// The writers against bare loops that write the same cells: createExcel of
// 200,000 x 8 cells vs plain libxlsxwriter, the report PDF of 5,000 rows vs
// plain QPdfWriter and QTextLayout; and the UI thread's share of an export.
//
// The peak memory of one export is measured in a child process per case
// (`bench_output --peak=<case>`): its peak resident size while it writes,
// beside what it held before it started. What a held row costs is measured
// the same way per shape (`bench_output --held=<keys>`), and what the process
// holds a second after a large search (`bench_output --resident`).
#include "bench_support.h"
#include "config/config.h"
#include "config/export_pdf.h"
#include "core/rest.h"
#include "output/page_flow.h"
#include "support/test_env.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <condition_variable>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <xlsxwriter.h>

namespace {

constexpr int kExcelRows = 200000;
constexpr int kExcelColumns = 8;
constexpr int kPdfRows = 5000;
constexpr int kPdfColumns = 7;

QStringList headers(int n)
{
    QStringList h;
    for (int c = 0; c < n; ++c)
        h << QString("Kolom %1").arg(c + 1);
    return h;
}

// ---------------------------------------------------------------- XLSX

const QStringList kKeys{"TGL", "NO_BUKTI", "USRNM", "NAMAS", "NOTES", "TOTAL_QTY", "TOTAL", "POSTED"};

// a register row as the server sends it
QJsonObject serverRow(int r)
{
    return QJsonObject{{"TGL", "2026-12-15"},
                       {"NO_BUKTI", QString("PO2612BH-%1").arg(r + 1)},
                       {"USRNM", "admin"},
                       {"NAMAS", QString("CV Sumber Makmur %1").arg(r % 500)},
                       {"NOTES", "kirim pagi ke gudang"},
                       {"TOTAL_QTY", 12 + r % 7},
                       {"TOTAL", 1500000.5 + r},
                       {"POSTED", r % 2}};
}

// as the client holds them: parsed from the server's reply
Rows serverRows()
{
    QJsonArray array;
    for (int r = 0; r < kExcelRows; ++r)
        array.append(serverRow(r));
    RestReply reply;
    reply.status = 200;
    reply.contentType = QStringLiteral("application/json");
    reply.body = QJsonDocument(QJsonObject{{"data", array}}).toJson(QJsonDocument::Compact);
    array = QJsonArray();
    return rest::parseRows(reply);
}

// the export's cells of one row, as a controller maps them
QStringList excelCells(const Row &row)
{
    QStringList cells;
    cells.reserve(kExcelColumns);
    for (const QString &k : kKeys)
        cells.append(rowText(row, k));
    return cells;
}

ExcelRow excelRow(const QStringList &cells)
{
    ExcelRow r;
    r.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i)
        r.append({QString(QChar(char16_t(u'a' + i))), cells.at(i)});
    return r;
}

const Rows &benchRows()
{
    static const Rows rows = serverRows();
    return rows;
}

QString scratch(const QString &name)
{
    return TestEnv::get().documents.dir.filePath(name);
}

// a run reads only the failures of its own exports
void forgetFailures()
{
    TestEnv::get().notifier.clear();
}

void checkNoFailure(benchmark::State &state)
{
    if (!TestEnv::get().notifier.toasts.isEmpty())
        state.SkipWithError("export failed");
}

// The export as a controller calls it. Arg 0: the rows and their mapping go
// to the writer, which makes each row's cells there; 1: the rows are made on
// the UI thread first and handed over made.
void BM_CreateExcel(benchmark::State &state)
{
    const QStringList h = headers(kExcelColumns);
    const Rows &rows = benchRows();
    const bool madeFirst = state.range(0) != 0;
    double ui = 0;
    forgetFailures();
    for (auto _ : state) {
        const double start = bench::cpuMs();
        if (madeFirst) {
            QList<ExcelRow> made;
            made.reserve(rows.size());
            for (const Row &r : rows)
                made.append(excelRow(excelCells(r)));
            bench::wait(config::createExcel(h, std::move(made), "Bench Excel"));
        } else {
            bench::wait(config::createExcel(h, rows, excelCells, "Bench Excel"));
        }
        ui += bench::cpuMs() - start;
    }
    state.counters["ui_cpu_ms"] = ui / double(state.iterations());
    checkNoFailure(state);
}

// the writer alone: rows made beforehand, handed over made
void BM_CreateExcelMadeRows(benchmark::State &state)
{
    const QStringList h = headers(kExcelColumns);
    QList<ExcelRow> made;
    made.reserve(kExcelRows);
    for (const Row &r : benchRows())
        made.append(excelRow(excelCells(r)));
    forgetFailures();
    for (auto _ : state)
        bench::wait(config::createExcel(h, made, "Bench Excel"));
    checkNoFailure(state);
}

// libxlsxwriter alone, the cells encoded beforehand, in the same mode and formats
void bareXlsx(const char *path, bool constantMemory, const std::function<const char *(int, int)> &cell)
{
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *wb = workbook_new_opt(path, &options);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    lxw_format *title = workbook_add_format(wb);
    format_set_font_size(title, 14);
    lxw_format *head = workbook_add_format(wb);
    format_set_bold(head);
    format_set_font_size(head, 12);
    format_set_align(head, LXW_ALIGN_CENTER);
    format_set_bg_color(head, 0x1CAF82);
    format_set_font_color(head, LXW_COLOR_WHITE);
    lxw_format *data = workbook_add_format(wb);
    format_set_font_size(data, 10);
    worksheet_write_string(ws, 0, 0, "Bench Excel", title);
    const QStringList h = headers(kExcelColumns);
    for (int c = 0; c < h.size(); ++c)
        worksheet_write_string(ws, 1, c, h[c].toUtf8().constData(), head);
    for (int r = 0; r < kExcelRows; ++r)
        for (int c = 0; c < kExcelColumns; ++c)
            worksheet_write_string(ws, lxw_row_t(r + 2), lxw_col_t(c), cell(r, c), data);
    workbook_close(wb);
}

void BM_BareXlsxLoop(benchmark::State &state)
{
    std::vector<std::vector<QByteArray>> cells;
    cells.reserve(kExcelRows);
    for (const Row &row : benchRows()) {
        cells.emplace_back();
        for (const QString &c : excelCells(row))
            cells.back().push_back(c.toUtf8());
    }
    const QByteArray path = scratch("bare.xlsx").toUtf8();
    const bool constantMemory = state.range(0) != 0;
    for (auto _ : state)
        bareXlsx(path.constData(), constantMemory, [&](int r, int c) { return cells[r][c].constData(); });
}

// ---------------------------------------------------------------- peak memory

// Runs this program once per iteration with one case's argument; the two
// figures the case printed, or none (the run skipped) when it failed.
QList<QByteArray> childFigures(benchmark::State &state, const QString &argument)
{
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {argument});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child failed");
            return {};
        }
        figures = child.readAllStandardOutput().trimmed().split(' ');
    }
    return figures;
}

// One export in this process; prints what was resident before it started
// and the peak while it ran, in kB.
int peakCase(const QString &which)
{
    const QStringList h = headers(kExcelColumns);
    Rows rows;
    if (which.startsWith("export")) {
        rows = serverRows(); // the controller's rows, held before any export
        bench::idle(1000);   // and held a while, as a shown list's are
    }
    // what making the reply left in the heap goes back to the system: a
    // client that read the reply from the network never held it
    malloc_trim(0);
    const long held = bench::statusKb("VmRSS");
    if (!bench::resetPeak())
        return 3;
    if (which == "export") {
        bench::wait(config::createExcel(h, rows, excelCells, "Peak"));
    } else if (which == "export-rows-made-first") {
        QList<ExcelRow> made;
        for (const Row &r : std::as_const(rows))
            made.append(excelRow(excelCells(r)));
        bench::wait(config::createExcel(h, std::move(made), "Peak"));
    } else if (which == "bare" || which == "bare-default-mode") {
        // cells made as they are written: the library's own share
        const QByteArray path = scratch("bare.xlsx").toUtf8();
        QByteArray cell;
        bareXlsx(path.constData(), which == "bare", [&](int r, int c) {
            cell = excelCells(serverRow(r)).at(c).toUtf8();
            return cell.constData();
        });
    } else {
        return 2;
    }
    printf("%ld %ld\n", held, bench::statusKb("VmHWM"));
    return TestEnv::get().notifier.toasts.isEmpty() ? 0 : 1;
}

// peak_MB: the writing process's peak while it wrote; held_MB: what it held
// before (the server rows, for the exports)
void BM_PeakMemory(benchmark::State &state, const char *which)
{
    const QList<QByteArray> figures = childFigures(state, QStringLiteral("--peak=") + which);
    if (figures.size() == 2) {
        state.counters["held_MB"] = figures[0].toDouble() / 1024.0;
        state.counters["peak_MB"] = figures[1].toDouble() / 1024.0;
    }
}

// ---------------------------------------------------------------- held rows

constexpr int kHeldRows = 200000;

// A row of each shape the client holds many of: the export's register row
// (8 keys), a register's row as the document lists send it (10 keys) and a
// customer of the master list (21 keys).
QJsonObject shapedRow(int keys, int r)
{
    switch (keys) {
    case 8:
        return serverRow(r);
    case 10:
        return bench::registerRow(r);
    default:
        return bench::customerRow(r);
    }
}

// bytes the heap hands out now, large blocks included
size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Parses a reply of rows of one shape in this process; prints the reply's
// bytes per row and the bytes that the parsed rows hold per row.
int heldCase(int keys)
{
    RestReply reply;
    reply.status = 200;
    reply.contentType = QStringLiteral("application/json");
    {
        QJsonArray array;
        for (int r = 0; r < kHeldRows; ++r)
            array.append(shapedRow(keys, r));
        reply.body = QJsonDocument(QJsonObject{{"data", array}}).toJson(QJsonDocument::Compact);
    }
    const size_t before = heapInUse();
    // parsed on a thread that has ended, and the heap read a second later,
    // as a client holds its rows: only the rows are counted
    Rows rows;
    std::thread([&] { rows = rest::parseRows(reply); }).join();
    bench::idle(1000);
    const size_t after = heapInUse();
    if (rows.size() != kHeldRows || rows.first().keys().size() != keys)
        return 1;
    printf("%.1f %.1f\n", double(reply.body.size()) / kHeldRows, double(after - before) / kHeldRows);
    return 0;
}

// json_B: a row's bytes in the reply; held_B: what the client holds per row
// once the reply is parsed (the rows' share of the heap, without the reply)
void BM_HeldRow(benchmark::State &state)
{
    const QList<QByteArray> figures = childFigures(state, QStringLiteral("--held=%1").arg(state.range(0)));
    if (figures.size() == 2) {
        state.counters["json_B"] = figures[0].toDouble();
        state.counters["held_B"] = figures[1].toDouble();
    }
}

// ---------------------------------------------------------------- memory after a reply

constexpr int kResidentRows = 100000;

// A search of 100,000 customers parsed on a thread that stays alive, as a
// parse pool's does: prints, in kB, the rows' own heap and what the process
// holds resident above what it held before the reply, one second after the
// parse (the reply itself gone, as a received one is once parsed).
int residentCase()
{
    RestReply reply = bench::reply(bench::customerRows(kResidentRows));
    // what making the reply left in the heap goes back to the system, and
    // the reply's own bytes are taken off: a client that read it from the
    // network held no more before it came
    malloc_trim(0);
    const struct mallinfo2 start = mallinfo2();
    const qsizetype bodyBytes = reply.body.capacity();
    const long base = bench::statusKb("VmRSS") - long(bodyBytes / 1024);
    Rows rows;
    std::mutex m;
    std::condition_variable cv;
    bool parsed = false, measured = false;
    std::thread parser([&] {
        Rows made = rest::parseRows(reply);
        reply = RestReply();
        std::unique_lock lock(m);
        rows = std::move(made);
        parsed = true;
        cv.notify_all();
        cv.wait(lock, [&] { return measured; }); // alive while the process is measured
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return parsed; });
    }
    bench::idle(1000); // the client's event loop runs on
    const long resident = bench::statusKb("VmRSS");
    const struct mallinfo2 end = mallinfo2();
    {
        std::lock_guard lock(m);
        measured = true;
        cv.notify_all();
    }
    parser.join();
    if (rows.size() != kResidentRows)
        return 1;
    // the heap in use, the reply taken off the start's
    const auto inUse = [](const struct mallinfo2 &i) { return double(i.uordblks + i.hblkhd); };
    printf("%.0f %ld\n", (inUse(end) - inUse(start) + double(bodyBytes)) / 1024.0, resident - base);
    return 0;
}

// rows_MiB: the 100,000 customers' own heap; resident_MiB: what the process
// holds above what it held before the reply, one second after the parse;
// beyond_rows_MiB: the difference
void BM_ResidentAfterSearch(benchmark::State &state)
{
    const QList<QByteArray> figures = childFigures(state, QStringLiteral("--resident"));
    if (figures.size() == 2) {
        state.counters["rows_MiB"] = figures[0].toDouble() / 1024.0;
        state.counters["resident_MiB"] = figures[1].toDouble() / 1024.0;
        state.counters["beyond_rows_MiB"] = (figures[1].toDouble() - figures[0].toDouble()) / 1024.0;
    }
}

// ---------------------------------------------------------------- report PDF

// cells whose names and notes wrap in their columns, and cells that fit
QString pdfCell(int r, int c, bool wrapping)
{
    if (!wrapping)
        return QString::number(r * 7 + c); // short enough for the narrowest column
    switch (c) {
    case 0:
        return QString("KM2612-%1").arg(r + 1);
    case 1:
        return QStringLiteral("15/12/2026");
    case 2:
        return QString("PT. Sumber Makmur Sejahtera Abadi cabang %1").arg(r % 40);
    case 3:
        return QString("Pembayaran kas untuk pembelian bahan baku gudang utama nomor %1").arg(r);
    case 4:
        return r % 2 ? QStringLiteral("Belum Diterima") : QStringLiteral("Diterima");
    case 5:
        return QString::number(12 + r % 9);
    default:
        return QString("Rp %1.500.000,50").arg(r % 90 + 10);
    }
}

QList<PdfRow> pdfRows(bool wrapping)
{
    QList<PdfRow> out;
    for (int r = 0; r < kPdfRows; ++r) {
        PdfRow row;
        for (int c = 0; c < kPdfColumns; ++c)
            row.append({QString(QChar(char16_t(u'a' + c))), pdfCell(r, c, wrapping)});
        out << row;
    }
    return out;
}

const QList<PdfRow> &reportRows(bool wrapping)
{
    static const QList<PdfRow> rows[2] = {pdfRows(false), pdfRows(true)};
    return rows[wrapping];
}

void BM_RenderReport(benchmark::State &state)
{
    const bool wrapping = state.range(0) != 0;
    const QStringList h = headers(kPdfColumns);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray pdf =
            output::renderReport(export_pdf::columns(), "Bench PDF", h, reportRows(wrapping));
        size = pdf.size();
    }
    state.counters["bytes"] = double(size);
}

// The same report with QPdfWriter and QTextLayout alone: every cell laid
// out in its column's width, rows moved to a new page (with the column
// titles) when they do not fit.
void BM_BarePdfLoop(benchmark::State &state)
{
    const bool wrapping = state.range(0) != 0;
    const QStringList h = headers(kPdfColumns);
    const QList<PdfRow> &rows = reportRows(wrapping);
    QList<QStringList> texts;
    for (const PdfRow &row : rows) {
        QStringList t;
        for (const auto &cell : row)
            t << cell.second.toString();
        texts << t;
    }
    const QList<double> weights{2, 2, 3, 3, 2, 1, 2};
    const QList<Qt::Alignment> aligns{Qt::AlignLeft,    Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignLeft,
                                      Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight};
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageLayout(output::a4Layout());
            QPainter p(&writer);
            const double s = writer.logicalDpiY() / 72.0;
            const double pageHeight = writer.height() / s;
            const double inner = writer.width() / s - 32;
            QList<double> x, w;
            double at = 16;
            for (double weight : weights) {
                x << at;
                w << inner * weight / 15;
                at += w.last();
            }
            const QFont font = output::pdfFont(10);
            const QFontMetricsF fm(font, &writer);
            const double lineHeight = fm.height() / s;
            p.setFont(output::pdfFont(14, true));
            p.drawText(QPointF(240 * s, 30 * s), "Bench PDF");
            p.setFont(font);
            double y = 0;
            auto titles = [&](double top) {
                for (int c = 0; c < kPdfColumns; ++c)
                    p.drawText(QPointF(x[c] * s, (top + fm.ascent() / s) * s), h[c]);
                p.fillRect(QRectF(16 * s, (top + lineHeight + 4) * s, inner * s, s), Qt::black);
                y = top + lineHeight + 9;
            };
            titles(60);
            for (const QStringList &row : std::as_const(texts)) {
                std::vector<std::unique_ptr<QTextLayout>> cells;
                int most = 1;
                for (int c = 0; c < kPdfColumns; ++c) {
                    auto layout = bench::wrapped(row[c], font, &writer, w[c] * s);
                    most = std::max(most, layout->lineCount());
                    cells.push_back(std::move(layout));
                }
                if (y + most * lineHeight > pageHeight) {
                    writer.newPage();
                    titles(16);
                }
                for (int c = 0; c < kPdfColumns; ++c) {
                    for (int i = 0; i < cells[c]->lineCount(); ++i) {
                        const QTextLine line = cells[c]->lineAt(i);
                        const double free = w[c] - line.naturalTextWidth() / s;
                        const double dx = aligns[c] == Qt::AlignRight     ? free
                                          : aligns[c] == Qt::AlignHCenter ? free / 2
                                                                          : 0;
                        line.draw(&p, QPointF((x[c] + dx) * s, (y + i * lineHeight) * s));
                    }
                }
                y += most * lineHeight;
            }
            p.fillRect(QRectF(16 * s, (y + 4) * s, inner * s, s), Qt::black);
        }
        size = bytes.size();
    }
    state.counters["bytes"] = double(size);
}

// the whole export: rows, file, overlay
void BM_ExportPdf(benchmark::State &state)
{
    const QStringList h = headers(kPdfColumns);
    forgetFailures();
    for (auto _ : state)
        bench::wait(export_pdf::ExportPDF(h, reportRows(true), "Bench PDF"));
    checkNoFailure(state);
}

} // namespace

// Arg 1: cells that wrap; 0: cells that fit
BENCHMARK(BM_RenderReport)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BarePdfLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CreateExcel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(BM_CreateExcelMadeRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
// Arg 1: constant-memory mode, as the export writes; 0: the library's default
BENCHMARK(BM_BareXlsxLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK_CAPTURE(BM_PeakMemory, export, "export")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, export_rows_made_first, "export-rows-made-first")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, bare, "bare")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeakMemory, bare_default_mode, "bare-default-mode")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Arg: the keys of a row
BENCHMARK(BM_HeldRow)->Arg(8)->Arg(10)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentAfterSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--peak="))
            return peakCase(QString::fromUtf8(argv[i] + 7));
        else if (QByteArray(argv[i]).startsWith("--held="))
            return heldCase(QByteArray(argv[i] + 7).toInt());
        else if (QByteArray(argv[i]) == "--resident")
            return residentCase();
    return bench::run(argc, argv);
}
