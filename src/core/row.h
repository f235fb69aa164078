#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <utility>

// One record of a server reply: upper-case column names to values.
using Row = QJsonObject;
using Rows = QList<Row>;

// An HTML form body: text pairs, sent in this order.
using Form = QList<std::pair<QString, QString>>;

// The text form of a value: a number as plain decimal text (no exponent),
// a missing or null value as the empty text.
QString valueText(const QJsonValue &v);
inline QString rowText(const Row &row, const QString &key)
{
    return valueText(row.value(key));
}
// A number as plain decimal text: 15000 -> "15000", 1500.5 -> "1500.5".
QString numberText(double v);
// true when POSTED (or any flag) reads as 1: the number 1, the text "1" or true.
bool isFlagOne(const QJsonValue &v);

// Lets go of rows that new ones replaced. A large list is freed on a worker
// thread, since freeing it costs the UI thread about as much as reading it
// did. Call it after the listeners took the new rows, so that this holds the
// last reference.
void releaseRows(Rows &&rows);
