#include "controller/document_lines.h"
#include "config/config.h"
#include "model/data_line.h"

#include <cmath>

using namespace Qt::StringLiterals;
using Type = LineField::Type;

namespace {
// NO_ID as a number or a text holding a whole number
std::optional<int> storedId(const Row &row)
{
    const QJsonValue v = row.value(u"NO_ID"_s);
    if (v.isString()) {
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw RowFormatError(u"Kolom NO_ID bukan bilangan bulat"_s);
        return id;
    }
    return rowread::intField(row, u"NO_ID"_s);
}
} // namespace

DocumentLines::DocumentLines(const LineSchema &schema, QObject *parent)
    : QAbstractTableModel(parent), m_schema(schema)
{
}

QVariant DocumentLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= size() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case InvalidRole:
        return isInvalid(index.row(), index.column());
    default:
        return {};
    }
}

bool DocumentLines::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags DocumentLines::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (m_schema.fields.value(index.column()).type != Type::Product)
        f |= Qt::ItemIsEditable;
    return f;
}

QString DocumentLines::text(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return {};
    const LineField &f = m_schema.fields[field];
    const LineValue &v = m_lines[line].values[field];
    if (f.type == Type::Text)
        return v.text.value_or(QString());
    if (!v.unreadable.isEmpty())
        return v.unreadable;
    const std::optional<double> n = number(line, field);
    return n && std::isfinite(*n) ? numberText(*n) : QString();
}

std::optional<QString> DocumentLines::textValue(int line, const QString &name) const
{
    const int f = field(name);
    if (line < 0 || line >= size() || f < 0)
        return std::nullopt;
    return m_lines[line].values[f].text;
}

std::optional<double> DocumentLines::number(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return std::nullopt;
    const LineField &f = m_schema.fields[field];
    if (f.type == Type::Product) {
        const auto a = number(line, f.left);
        const auto b = number(line, f.right);
        if (isInvalid(line, f.left) || isInvalid(line, f.right))
            return std::nullopt;
        return a.value_or(0.0) * b.value_or(0.0);
    }
    const LineValue &v = m_lines[line].values[field];
    return v.unreadable.isEmpty() ? v.number : std::nullopt;
}

bool DocumentLines::isInvalid(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return false;
    return !m_lines[line].values[field].unreadable.isEmpty();
}

void DocumentLines::cellChanged(int line, int field)
{
    const QModelIndex i = index(line, field);
    emit dataChanged(i, i);
    // a factor changed: the line's products follow
    for (int p = 0; p < columnCount(); ++p) {
        const LineField &f = m_schema.fields[p];
        if (f.type == Type::Product && (f.left == field || f.right == field)) {
            const QModelIndex pi = index(line, p);
            emit dataChanged(pi, pi);
        }
    }
    if (m_schema.fields[field].isNumber())
        emit totalsChanged();
}

void DocumentLines::setText(int line, int field, const QString &typed)
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return;
    const LineField &f = m_schema.fields[field];
    LineValue &v = m_lines[line].values[field];
    switch (f.type) {
    case Type::Product:
        return;
    case Type::Text:
        if (v.text == typed)
            return;
        v.text = typed;
        break;
    case Type::Quantity:
    case Type::Money: {
        const std::optional<double> n = f.type == Type::Quantity ? parseNumber(typed) : parseMoney(typed);
        if (n) {
            v.number = *n;
            v.unreadable.clear();
        } else {
            v.unreadable = typed.isEmpty() ? u" "_s : typed;
        }
        break;
    }
    }
    cellChanged(line, field);
}

void DocumentLines::setNumber(int line, int field, std::optional<double> value)
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return;
    if (!m_schema.fields[field].isNumber() || m_schema.fields[field].type == Type::Product)
        return;
    LineValue &v = m_lines[line].values[field];
    v.number = value;
    v.unreadable.clear();
    cellChanged(line, field);
}

double DocumentLines::sum(const QString &name) const
{
    for (const LineSum &s : m_schema.sums) {
        if (s.name != name)
            continue;
        const int f = field(s.field);
        double total = 0;
        for (int i = 0; i < size(); ++i)
            total += number(i, f).value_or(0.0);
        // adding binary fractions leaves noise (0.1 + 0.2 = 0.30000000000000004)
        // that would be shown and sent; no amount or quantity here has more
        // than six decimals
        if (std::fabs(total) < 1e15)
            total = std::round(total * 1e6) / 1e6;
        return total;
    }
    return 0.0;
}

bool DocumentLines::isReadable() const
{
    for (int i = 0; i < size(); ++i) {
        for (int f = 0; f < columnCount(); ++f) {
            if (!m_schema.fields[f].isNumber())
                continue;
            if (isInvalid(i, f))
                return false;
            const std::optional<double> n = number(i, f);
            // an amount beyond a double would be sent as 0
            if (n && !std::isfinite(*n))
                return false;
        }
    }
    for (const LineSum &s : m_schema.sums)
        if (!std::isfinite(sum(s.name)))
            return false;
    return true;
}

void DocumentLines::append(Line line)
{
    line.values.resize(m_schema.fields.size());
    beginInsertRows({}, size(), size());
    m_lines.append(std::move(line));
    endInsertRows();
    emit totalsChanged();
}

void DocumentLines::removeLine(int line)
{
    if (line < 0 || line >= size())
        return;
    beginRemoveRows({}, line, line);
    m_lines.removeAt(line);
    endRemoveRows();
    emit totalsChanged();
}

void DocumentLines::clear()
{
    replace({});
}

void DocumentLines::replace(QList<Line> lines)
{
    for (Line &l : lines)
        l.values.resize(m_schema.fields.size());
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
    emit totalsChanged();
}

Line DocumentLines::emptyLine() const
{
    Line l;
    l.values.resize(m_schema.fields.size());
    return l;
}

Line DocumentLines::fromItem(const Row &item) const
{
    Line l = emptyLine();
    l.id = rowread::intField(item, u"NO_ID"_s);
    for (int i = 0; i < m_schema.fields.size(); ++i) {
        const LineField &f = m_schema.fields[i];
        if (f.type == Type::Product)
            continue;
        if (f.itemKey.isEmpty()) {
            if (f.isNumber())
                l.values[i].number = f.initial;
            continue;
        }
        if (f.isNumber())
            l.values[i].number = rowread::numberField(item, f.itemKey);
        else
            l.values[i].text = rowread::textField(item, f.itemKey);
    }
    return l;
}

Line DocumentLines::fromStored(const Row &row) const
{
    Line l = emptyLine();
    l.id = storedId(row);
    for (int i = 0; i < m_schema.fields.size(); ++i) {
        const LineField &f = m_schema.fields[i];
        if (f.type == Type::Product)
            continue;
        if (f.isNumber())
            l.values[i].number = rowread::numberField(row, f.storedKey()).value_or(0.0);
        else
            l.values[i].text = rowread::textField(row, f.storedKey());
    }
    return l;
}

QList<DocumentValues> DocumentLines::values() const
{
    QList<DocumentValues> out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i) {
        DocumentValues v;
        for (int f = 0; f < columnCount(); ++f) {
            const LineField &field = m_schema.fields[f];
            if (!field.isNumber()) {
                v.insert(field.name, m_lines[i].values[f].text.value_or(QString()));
                continue;
            }
            std::optional<double> n = number(i, f);
            if (!n && field.zeroWhenAbsent)
                n = 0.0;
            v.insert(field.name, n ? document::decimalText(*n) : QString());
        }
        out.append(std::move(v));
    }
    return out;
}
