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
    QList<Column> headerColumns, cellColumns;
    QStringList keys;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        headerColumns.append({columns.at(i).weight, columns.at(i).header});
        cellColumns.append({columns.at(i).weight, columns.at(i).cell});
        keys.append(QString(QChar(char16_t(u'a' + i))));
    }

    PageFlow flow(device, painter);
    flow.text(title, titleFont, Qt::AlignHCenter, {16, 16, 16, 0});
    flow.skip(24);
    QStringList texts;
    flow.table(tableCells(headerColumns, headers), font, rows.size(), [&](qsizetype r) {
        texts.clear();
        for (const QString &key : keys)
            texts.append(rowValue(rows.at(r), key));
        return tableCells(cellColumns, texts);
    });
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
