#pragma once
#include "core/row.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace output {

// The rows of an export or a print, made one at a time by the writer on its
// own thread: `at(i)` for i from 0 to size - 1, in order. So whatever `at`
// reads must be its own (captured by value) or shared read-only, never a
// controller's state.
template <typename T> struct RowSource
{
    qsizetype size = 0;
    std::function<T(qsizetype)> at;
};

// the cells of a spreadsheet or report row, in column order
using TableSource = RowSource<QStringList>;

// rows made already
template <typename T> RowSource<T> listSource(QList<T> rows)
{
    const qsizetype n = rows.size();
    return {n, [rows = std::move(rows)](qsizetype i) { return rows.at(i); }};
}

// server rows and how one of them becomes a row of the output
template <typename T> RowSource<T> mappedSource(Rows rows, std::function<T(const Row &)> map)
{
    const qsizetype n = rows.size();
    return {n, [rows = std::move(rows), map = std::move(map)](qsizetype i) { return map(rows.at(i)); }};
}

} // namespace output
