#include "output/report_pdf.h"
#include "output/cell_text.h"
#include "output/output_files.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace output {

namespace {
QString rowValue(const PdfRow &row, const QString &key)
{
    for (const auto &[k, v] : row)
        if (k == key)
            return variantText(v);
    return QString();
}
} // namespace

void paintReport(QPagedPaintDevice &device, QPainter &painter, const QList<ReportColumn> &columns,
                 const QString &title, const QStringList &headers, const QList<PdfRow> &rows)
{
    if (headers.size() < columns.size())
        throw OutputError(
            QStringLiteral("Jumlah judul kolom %1, seharusnya %2").arg(headers.size()).arg(columns.size()));
    const QFont titleFont = pdfFont(14, true);
    const QFont font = pdfFont(10);
    const Insets block{16, 4, 16, 4};
    const Insets tableSides{16, 0, 16, 0};

    QList<Column> headerColumns, cellColumns;
    QStringList keys;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        headerColumns.append({columns.at(i).weight, columns.at(i).header});
        cellColumns.append({columns.at(i).weight, columns.at(i).cell});
        keys.append(QString(QChar(char16_t(u'a' + i))));
    }
    const QList<Cell> headerCells = tableCells(headerColumns, headers);

    PageFlow flow(device, painter);
    auto columnTitles = [&] {
        flow.row(headerCells, font, block);
        flow.rule(block);
        flow.skip(block.top);
    };
    flow.text(title, titleFont, Qt::AlignHCenter, {16, 16, 16, 0});
    flow.skip(24);
    columnTitles();
    flow.onNewPage = [&] {
        flow.skip(16);
        columnTitles();
    };

    // the last line keeps the closing rule on its page
    const double tail = block.bottom + PageFlow::ruleHeight(block);
    QStringList texts;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        texts.clear();
        for (const QString &key : keys)
            texts.append(rowValue(rows.at(r), key));
        const QList<Cell> cells = tableCells(cellColumns, texts);
        if (r == rows.size() - 1)
            flow.ensure(flow.rowHeight(cells, font, tableSides) + tail);
        flow.row(cells, font, tableSides);
    }
    flow.skip(block.bottom);
    flow.rule(block);
}

QByteArray renderReport(const QList<ReportColumn> &columns, const QString &title, const QStringList &headers,
                        const QList<PdfRow> &rows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(a4Layout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Program Pembelian"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw OutputError(QStringLiteral("PDF tidak dapat dibuat"));
        try {
            paintReport(writer, painter, columns, title, headers, rows);
        } catch (...) {
            painter.end();
            throw;
        }
        painter.end();
    }
    return bytes;
}

QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              QList<PdfRow> rows)
{
    auto build = [columns, title, headers, rows] { return renderReport(columns, title, headers, rows); };
    return exportFile(title, QStringLiteral(".pdf"), build);
}

} // namespace output
