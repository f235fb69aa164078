#pragma once
#include "core/row.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// A spreadsheet row: values written to consecutive columns in this order
// (keys "a", "b", ... keep the callers readable; they are not written).
using ExcelRow = QList<std::pair<QString, QString>>;
// The cells of one server row, in column order. Called on the writer's
// thread, so it may read only the row and what it holds by value.
using ExcelCells = std::function<QStringList(const Row &)>;

// Money and number functions (locale id_ID), and the spreadsheet exports.
class config
{
public:
    // "15000" -> "Rp 15.000", "1500.5" -> "Rp 1.500,50", "abc" -> "Rp 0"; a null
    // text, or a number past what an amount holds, gives "".
    static QString format_rupiah(const QString &text);
    // "Rp 1.500,50" -> 1500.5, "15000.0" -> 15000, "15.000" -> 15 (a plain
    // decimal), to the sen; unreadable gives 0. Both read as Money::rupiahOrPlain does.
    static double convert_rupiah(const QString &text);
    // "" when acceptable (digits, ".", "/", "\", at most 50), else "Format angka tidak valid".
    static QString validateDouble(const QString &text);

    // Spreadsheet exports (written by the output library); they close the
    // loading overlay themselves and report failures with an "Error" toast.
    static QCoro::Task<void> createExcel(QStringList headers, QList<ExcelRow> rows, QString title);
    static QCoro::Task<void> createExcel2(QStringList header1, QStringList header2, QList<ExcelRow> rows1,
                                          QList<ExcelRow> rows2, QStringList footer, QString title);
    // The same, the rows (or the document's lines) made from server rows on
    // the writer's thread, so that a long list never holds up the window.
    static QCoro::Task<void> createExcel(QStringList headers, Rows rows, ExcelCells cells, QString title);
    static QCoro::Task<void> createExcel2(QStringList header1, QStringList header2, QList<ExcelRow> rows1,
                                          Rows lines, ExcelCells lineCells, QStringList footer,
                                          QString title);
};

// Strict reading of a typed number: "12", "2.5", "2,5" (comma as decimal point),
// surrounding blanks allowed; nullopt when unreadable.
#include <optional>
std::optional<double> parseNumber(const QString &text);
// A quantity as text without a trailing ".0": 2.0 -> "2", 2.5 -> "2.5".
QString formatQty(double v);
