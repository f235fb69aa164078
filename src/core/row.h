#pragma once
#include <QAnyStringView>
#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <type_traits>
#include <utility>

class QDebug;

namespace rowdata {
// The rows of one reply: their column names once, and every row's values
// packed one row after the other (see row_block.h). Never changed once made.
struct Block : QSharedData
{
    QList<QString> keys;
    QByteArray bytes;
};
} // namespace rowdata

// One record of a server reply: upper-case column names to values. Rows of
// one reply share one block, so a row costs little more than its values'
// bytes, and a copy is a handle. A block is never changed once made (a
// changed row is made anew), so any number of threads may read the same rows
// at once. Every read gives what the reply's JSON object gives: value() of
// an absent key is Undefined, null is Null, a number is a Double, and so on.
class Row
{
public:
    Row() = default;
    Row(const QJsonObject &object);
    // as QJsonObject's: a later value of the same key wins
    Row(std::initializer_list<std::pair<QString, QJsonValue>> values);

    // a key may be given in any form of text: QString, u"..", "..", QLatin1String
    QJsonValue value(QAnyStringView key) const;
    const QJsonValue operator[](QAnyStringView key) const { return value(key); }
    // as QJsonObject's: a value that, assigned, changes the row (see insert)
    class ValueRef;
    ValueRef operator[](const QString &key);
    // valueText(value(key)), read without making a QJsonValue
    QString text(QAnyStringView key) const;
    bool contains(QAnyStringView key) const;
    bool isEmpty() const { return size() == 0; }
    qsizetype size() const;
    qsizetype count() const { return size(); }
    // sorted, as QJsonObject sorts them
    QStringList keys() const;
    // as QJsonObject's, in the order of keys(); an iterator's value, assigned,
    // changes the row
    template <bool Changing> class Iterator;
    using iterator = Iterator<true>;
    using const_iterator = Iterator<false>;
    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator constBegin() const;
    const_iterator constEnd() const;
    QJsonObject toJsonObject() const;

    // The row made anew with a value changed (tests and rows made by hand
    // are made this way; the rows of a reply are only read).
    void insert(const QString &key, const QJsonValue &value);
    void remove(const QString &key);

    friend bool operator==(const Row &a, const Row &b);

private:
    friend class RowWriter;
    Row(QExplicitlySharedDataPointer<rowdata::Block> block, qsizetype at)
        : m_block(std::move(block)), m_at(at)
    {
    }
    QExplicitlySharedDataPointer<rowdata::Block> m_block;
    qsizetype m_at = 0; // where the row's record ends in the block
};
Q_DECLARE_TYPEINFO(Row, Q_RELOCATABLE_TYPE);

class Row::ValueRef : public QJsonValue
{
public:
    ValueRef(Row *row, const QString &key) : QJsonValue(row->value(key)), m_row(row), m_key(key) {}
    ValueRef &operator=(const QJsonValue &v)
    {
        m_row->insert(m_key, v);
        QJsonValue::operator=(v);
        return *this;
    }
    ValueRef &operator=(const ValueRef &v) { return *this = static_cast<const QJsonValue &>(v); }

private:
    Row *m_row;
    QString m_key;
};

inline Row::ValueRef Row::operator[](const QString &key)
{
    return ValueRef(this, key);
}

template <bool Changing> class Row::Iterator
{
public:
    using RowPointer = std::conditional_t<Changing, Row *, const Row *>;
    Iterator(RowPointer row, QStringList keys, qsizetype at) : m_row(row), m_keys(std::move(keys)), m_at(at)
    {
    }

    QString key() const { return m_keys.at(m_at); }
    auto value() const
    {
        if constexpr (Changing)
            return ValueRef(m_row, key());
        else
            return m_row->value(key());
    }
    auto operator*() const { return value(); }
    Iterator &operator++()
    {
        ++m_at;
        return *this;
    }
    Iterator operator++(int)
    {
        Iterator was = *this;
        ++m_at;
        return was;
    }
    bool operator==(const Iterator &other) const { return m_row == other.m_row && m_at == other.m_at; }

private:
    RowPointer m_row;
    QStringList m_keys;
    qsizetype m_at;
};

inline Row::iterator Row::begin()
{
    return {this, keys(), 0};
}
inline Row::iterator Row::end()
{
    return {this, {}, size()};
}
inline Row::const_iterator Row::begin() const
{
    return {this, keys(), 0};
}
inline Row::const_iterator Row::end() const
{
    return {this, {}, size()};
}
inline Row::const_iterator Row::constBegin() const
{
    return begin();
}
inline Row::const_iterator Row::constEnd() const
{
    return end();
}
Q_DECLARE_METATYPE(Row)

using Rows = QList<Row>;

QDebug operator<<(QDebug d, const Row &row);

// An HTML form body: text pairs, sent in this order.
using Form = QList<std::pair<QString, QString>>;

// The text form of a value: a number as plain decimal text (no exponent),
// a missing or null value as the empty text.
QString valueText(const QJsonValue &v);
inline QString rowText(const Row &row, const QString &key)
{
    return row.text(key);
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
