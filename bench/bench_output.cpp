// The writers against bare loops that write the same cells:
// createExcel vs plain libxlsxwriter, ExportPDF vs plain QPdfWriter.
#include "config/config.h"
#include "config/export_pdf.h"
#include "output/page_flow.h"
#include "support/test_env.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

constexpr int kExcelRows = 20000;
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

QString cellText(int r, int c)
{
    return QString("PO2612BH-%1 %2").arg(r).arg(c * 1500.5);
}

const QList<ExcelRow> &excelRows()
{
    static const QList<ExcelRow> rows = [] {
        QList<ExcelRow> out;
        for (int r = 0; r < kExcelRows; ++r) {
            ExcelRow row;
            for (int c = 0; c < kExcelColumns; ++c)
                row.append({QString(QChar(char16_t(u'a' + c))), cellText(r, c)});
            out << row;
        }
        return out;
    }();
    return rows;
}

const QList<PdfRow> &pdfRows()
{
    static const QList<PdfRow> rows = [] {
        QList<PdfRow> out;
        for (int r = 0; r < kPdfRows; ++r) {
            PdfRow row;
            for (int c = 0; c < kPdfColumns; ++c)
                // short enough for the narrowest column, so neither side wraps
                row.append({QString(QChar(char16_t(u'a' + c))), QString::number(r * 7 + c)});
            out << row;
        }
        return out;
    }();
    return rows;
}

QString scratch(const QString &name)
{
    return TestEnv::get().documents.dir.filePath(name);
}

void BM_CreateExcel(benchmark::State &state)
{
    const QStringList h = headers(kExcelColumns);
    const QList<ExcelRow> &rows = excelRows();
    for (auto _ : state)
        await(config::createExcel(h, rows, "Bench Excel"), 120000);
    if (!TestEnv::get().notifier.toasts.isEmpty())
        state.SkipWithError("export failed");
}

void BM_BareXlsxLoop(benchmark::State &state)
{
    const QStringList h = headers(kExcelColumns);
    std::vector<std::vector<QByteArray>> cells;
    for (const ExcelRow &row : excelRows()) {
        cells.emplace_back();
        for (const auto &c : row)
            cells.back().push_back(c.second.toUtf8());
    }
    const QByteArray path = scratch("bare.xlsx").toUtf8();
    for (auto _ : state) {
        lxw_workbook *wb = workbook_new(path.constData());
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        lxw_format *head = workbook_add_format(wb);
        format_set_bold(head);
        format_set_font_size(head, 12);
        format_set_bg_color(head, 0x1CAF82);
        lxw_format *data = workbook_add_format(wb);
        format_set_font_size(data, 10);
        worksheet_write_string(ws, 0, 0, "Bench Excel", nullptr);
        for (int c = 0; c < h.size(); ++c)
            worksheet_write_string(ws, 1, c, h[c].toUtf8().constData(), head);
        for (size_t r = 0; r < cells.size(); ++r)
            for (size_t c = 0; c < cells[r].size(); ++c)
                worksheet_write_string(ws, lxw_row_t(r + 2), lxw_col_t(c), cells[r][c].constData(), data);
        workbook_close(wb);
    }
}

void BM_ExportPdf(benchmark::State &state)
{
    const QStringList h = headers(kPdfColumns);
    const QList<PdfRow> &rows = pdfRows();
    for (auto _ : state)
        await(export_pdf::ExportPDF(h, rows, "Bench PDF"), 120000);
    if (!TestEnv::get().notifier.toasts.isEmpty())
        state.SkipWithError("export failed");
}

void BM_RenderReport(benchmark::State &state)
{
    const QStringList h = headers(kPdfColumns);
    for (auto _ : state)
        benchmark::DoNotOptimize(output::renderReport(export_pdf::columns(), "Bench PDF", h, pdfRows()));
}
BENCHMARK(BM_RenderReport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// the same texts at fixed positions: no measuring, no wrapping, no alignment
void BM_BarePdfLoop(benchmark::State &state)
{
    const QStringList h = headers(kPdfColumns);
    const QList<PdfRow> &rows = pdfRows();
    const QString path = scratch("bare.pdf");
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setPageLayout(output::a4Layout());
        QPainter p(&writer);
        const double s = writer.logicalDpiY() / 72.0;
        const double colWidth = 559.0 / kPdfColumns * s;
        const double lineHeight = 12 * s;
        const int perPage = 62;
        p.setFont(output::pdfFont(14, true));
        p.drawText(QPointF(200 * s, 30 * s), "Bench PDF");
        p.setFont(output::pdfFont(10));
        for (int r = 0; r < rows.size(); ++r) {
            if (r % perPage == 0) {
                if (r > 0)
                    writer.newPage();
                for (int c = 0; c < h.size(); ++c)
                    p.drawText(QPointF(16 * s + c * colWidth, 60 * s), h[c]);
                p.fillRect(QRectF(16 * s, 66 * s, 559 * s, s), Qt::black);
            }
            const double y = 80 * s + (r % perPage) * lineHeight;
            for (int c = 0; c < kPdfColumns; ++c)
                p.drawText(QPointF(16 * s + c * colWidth, y), rows[r][c].second.toString());
        }
        p.end();
    }
}

} // namespace

BENCHMARK(BM_CreateExcel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BareXlsxLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BarePdfLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
