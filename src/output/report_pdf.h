#pragma once
#include "output/page_flow.h"
#include "output/row_source.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class QIODevice;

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

// The cells of report rows in column order, read on the writer's thread.
TableSource reportCells(QList<PdfRow> rows, qsizetype columns);

// The report page: title, column titles, a rule, one line per row, a closing
// rule; further pages repeat the column titles and their rule.
void paintReport(QPagedPaintDevice &device, QPainter &painter, const QList<ReportColumn> &columns,
                 const QString &title, const QStringList &headers, const TableSource &rows);
// The report as PDF (A4) into `out`, or as bytes; throws OutputError when
// headers are fewer than the columns. Safe off the UI thread.
void renderReport(QIODevice &out, const QList<ReportColumn> &columns, const QString &title,
                  const QStringList &headers, const TableSource &rows);
QByteArray renderReport(const QList<ReportColumn> &columns, const QString &title, const QStringList &headers,
                        const QList<PdfRow> &rows);
// Writes documents folder/title.pdf and opens it (see exportFile). The
// rows' cells are made on the writer's thread: a report built from server
// rows passes mappedSource(rows, cells).
QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              TableSource rows);
QCoro::Task<void> writeReport(QList<ReportColumn> columns, QString title, QStringList headers,
                              QList<PdfRow> rows);

} // namespace output
