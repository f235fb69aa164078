#pragma once
#include "core/row.h"
#include "output/report_pdf.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The eight date-range reports. One table row per report says all that
// differs between them; the controller, the screen and its table are shared.
namespace laporan {

// How a table cell writes its value.
enum class Cell {
    Text,   // as the reply gives it
    Date,   // "dd/MM/yyyy"
    Amount, // "#,##0.00" of the exact amount ("1,500.50"), right-aligned
};

struct Column
{
    QString header;
    QString key;
    Cell cell;
};

// The report PDF writers: seven columns under the report's title, or the
// stock movement and memorial layouts, which carry their own title.
enum class Writer { SevenColumns, StockMovements, Memorial };

struct Kind
{
    QString endpoint;      // the query, sent tgla and tglb
    QString title;         // the screen's title
    QList<Column> columns; // the screen's table
    Writer writer;
    QString pdfTitle;                       // title and file name of the seven-column writer
    QList<std::pair<QString, QString>> pdf; // PDF header text, row key
};

enum class Report { Kas, Bank, Memo, Pobahan, Belibahan, Thutbahan, Hutbahan, Stockabahan };
const Kind &kind(Report report);
QList<Report> all();

// the text of a cell: text as given, a date as its (local) day "dd/MM/yyyy",
// an amount as 1,500.00 from the exact amount (Money); a missing value is
// empty, an unreadable date or amount (or one past what an amount holds)
// shows as it stands
QString cellText(Cell cell, const QJsonValue &value);
// the alignment of a cell and of its column's header
Qt::Alignment cellAlignment(Cell cell);

// The title the PDF and its file carry.
QString pdfTitle(const Kind &kind);
// The PDF's header texts, in column order.
QStringList pdfHeaders(const Kind &kind);
// How one row becomes the PDF's cells, in column order: a date its local day
// "dd/MM/yyyy", every other value as the reply gives it, a missing one empty.
std::function<QStringList(const Row &)> pdfCells(const Kind &kind);
// The PDF of the rows, written by the kind's writer; the rows' cells are made
// on the writer's thread.
QCoro::Task<void> writePdf(const Kind &kind, QStringList headers, Rows rows);

} // namespace laporan
