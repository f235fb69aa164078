#include "output/report_pdf.h"
#include "output/cell_text.h"
#include "output/output_files.h"

#include <QBuffer>
#include <QFile>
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

TableSource reportCells(QList<PdfRow> rows, qsizetype columns)
{
    QStringList keys;
    for (qsizetype i = 0; i < columns; ++i)
        keys.append(QString(QChar(char16_t(u'a' + i))));
    const qsizetype n = rows.size();
    return {n, [rows = std::move(rows), keys](qsizetype r) {
                QStringList texts;
                texts.reserve(keys.size());
                for (const QString &key : keys)
                    texts.append(rowValue(rows.at(r), key));
                return texts;
            }};
}

void paintReport(QPagedPaintDevice &device, QPainter &painter, const QList<ReportColumn> &columns,
                 const QString &title, const QStringList &headers, const TableSource &rows)
{
    if (headers.size() < columns.size())
        throw OutputError(
            QStringLiteral("Jumlah judul kolom %1, seharusnya %2").arg(headers.size()).arg(columns.size()));
    const QFont titleFont = pdfFont(14, true);
    const QFont font = pdfFont(10);
    QList<Column> headerColumns, cellColumns;
    for (const ReportColumn &c : columns) {
        headerColumns.append({c.weight, c.header});
        cellColumns.append({c.weight, c.cell});
    }

    PageFlow flow(device, painter);
    flow.text(title, titleFont, Qt::AlignHCenter, {16, 16, 16, 0});
    flow.skip(24);
    flow.table(tableCells(headerColumns, headers), font, rows.size,
               [&](qsizetype r) { return tableCells(cellColumns, rows.at(r)); });
}

void renderReport(QIODevice &out, const QList<ReportColumn> &columns, const QString &title,
                  const QStringList &headers, const TableSource &rows)
{
    QPdfWriter writer(&out);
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

QByteArray renderReport(const QList<ReportColumn> &columns, const QString &title, const QStringList &headers,
                        const QList<PdfRow> &rows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    renderReport(buffer, columns, title, headers, reportCells(rows, columns.size()));
    return bytes;
}

QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              TableSource rows)
{
    auto write = [columns, title, headers, rows](const QString &scratch) {
        QFile file(scratch);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw OutputError(QStringLiteral("PDF tidak dapat ditulis: ") + file.errorString());
        renderReport(file, columns, title, headers, rows);
        if (!file.flush())
            throw OutputError(QStringLiteral("PDF tidak dapat ditulis: ") + file.errorString());
    };
    return exportFile(title, QStringLiteral(".pdf"), std::move(write));
}

QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              QList<PdfRow> rows)
{
    const qsizetype n = columns.size();
    return writeReport(std::move(columns), std::move(title), std::move(headers),
                       reportCells(std::move(rows), n));
}

} // namespace output
