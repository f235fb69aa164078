#pragma once
#include "output/page_flow.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

// A report row: the cell values under the keys "a", "b", ... in column order.
using PdfRow = QList<std::pair<QString, QVariant>>;

namespace output {

// One report column: its share of the width and its alignments.
struct ReportColumn
{
    double weight;
    Qt::Alignment header;
    Qt::Alignment cell;
};

// The report page: title, column titles, a rule, one line per row, a closing
// rule; further pages repeat the column titles and their rule.
void paintReport(QPagedPaintDevice &device, QPainter &painter, const QList<ReportColumn> &columns,
                 const QString &title, const QStringList &headers, const QList<PdfRow> &rows);
// The report as PDF bytes (A4); throws OutputError when headers are fewer
// than the columns. Safe off the UI thread.
QByteArray renderReport(const QList<ReportColumn> &columns, const QString &title, const QStringList &headers,
                        const QList<PdfRow> &rows);
// Writes documents folder/title.pdf and opens it (see exportFile).
QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              QList<PdfRow> rows);

} // namespace output
