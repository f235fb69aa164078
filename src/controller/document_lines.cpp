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

// a Money field read from a row: rounded to the sen for the cell, and as sent
// when it has more decimals than that
void readAmount(LineValue &v, const Row &row, const QString &key, bool zeroWhenAbsent)
{
    const std::optional<Money> a = rowread::amountField(row, key);
    v.amount = zeroWhenAbsent ? a.value_or(Money()) : a;
    v.exact = a ? Money::finerThanSen(row.value(key)) : std::nullopt;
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
    if (f.type == Type::Quantity) {
        const std::optional<double> q = quantity(line, field);
        return q && std::isfinite(*q) ? numberText(*q) : QString();
    }
    const std::optional<Money> a = amount(line, field);
    return a ? a->plainText() : QString();
}

std::optional<QString> DocumentLines::textValue(int line, const QString &name) const
{
    const int f = field(name);
    if (line < 0 || line >= size() || f < 0)
        return std::nullopt;
    return m_lines[line].values[f].text;
}

std::optional<double> DocumentLines::quantity(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return std::nullopt;
    if (m_schema.fields[field].type != Type::Quantity)
        return std::nullopt;
    const LineValue &v = m_lines[line].values[field];
    return v.unreadable.isEmpty() ? v.quantity : std::nullopt;
}

std::optional<Money> DocumentLines::amount(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return std::nullopt;
    const Type type = m_schema.fields[field].type;
    if (type != Type::Money && type != Type::Product)
        return std::nullopt;
    const LineValue &v = m_lines[line].values[field];
    return v.unreadable.isEmpty() ? v.amount : std::nullopt;
}

bool DocumentLines::isInvalid(int line, int field) const
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return false;
    return !m_lines[line].values[field].unreadable.isEmpty();
}

void DocumentLines::computeProducts(Line &line) const
{
    for (int p = 0; p < m_schema.fields.size(); ++p) {
        const LineField &f = m_schema.fields[p];
        if (f.type != Type::Product)
            continue;
        const LineValue &a = line.values[f.left];
        const LineValue &q = line.values[f.right];
        // none while a factor does not read, or when the product leaves what an amount holds;
        // from the amount as sent, rounded once
        const double quantity = q.quantity.value_or(0.0);
        if (!a.unreadable.isEmpty() || !q.unreadable.isEmpty())
            line.values[p].amount = std::nullopt;
        else if (a.exact)
            line.values[p].amount = Money::times(*a.exact, quantity);
        else
            line.values[p].amount = a.amount.value_or(Money()).times(quantity);
    }
}

void DocumentLines::cellChanged(int line, int field)
{
    // a factor changed: the line's products follow, rounded once
    computeProducts(m_lines[line]);
    const QModelIndex i = index(line, field);
    emit dataChanged(i, i);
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
        bool read = false;
        if (f.type == Type::Quantity) {
            const std::optional<double> q = parseNumber(typed);
            if ((read = q.has_value()))
                v.quantity = *q;
        } else {
            const std::optional<Money> a = Money::typed(typed);
            if ((read = a.has_value()))
                v.amount = *a;
            v.exact.reset(); // changed: what was sent no longer holds
        }
        if (read)
            v.unreadable.clear();
        else
            v.unreadable = typed.isEmpty() ? u" "_s : typed;
        break;
    }
    }
    cellChanged(line, field);
}

template <typename T>
void DocumentLines::setValue(int line, int field, LineField::Type type, std::optional<T> LineValue::*slot,
                             std::optional<T> value)
{
    if (line < 0 || line >= size() || field < 0 || field >= columnCount())
        return;
    if (m_schema.fields[field].type != type)
        return;
    LineValue &v = m_lines[line].values[field];
    v.*slot = value;
    v.exact.reset();
    v.unreadable.clear();
    cellChanged(line, field);
}

void DocumentLines::setQuantity(int line, int field, std::optional<double> value)
{
    setValue(line, field, Type::Quantity, &LineValue::quantity, value);
}

void DocumentLines::setAmount(int line, int field, std::optional<Money> value)
{
    setValue(line, field, Type::Money, &LineValue::amount, value);
}

const LineSum *DocumentLines::findSum(const QString &name) const
{
    for (const LineSum &s : m_schema.sums)
        if (s.name == name)
            return &s;
    return nullptr;
}

double DocumentLines::quantitySum(const QString &name) const
{
    const LineSum *s = findSum(name);
    const int f = s ? field(s->field) : -1;
    double total = 0;
    if (f < 0 || m_schema.fields[f].type != Type::Quantity)
        return total;
    for (const Line &l : m_lines)
        if (l.values[f].unreadable.isEmpty())
            total += l.values[f].quantity.value_or(0.0);
    // adding binary fractions leaves noise (0.1 + 0.2 = 0.30000000000000004)
    // that would be shown and sent; no quantity here has more than six decimals
    if (std::fabs(total) < 1e15)
        total = std::round(total * 1e6) / 1e6;
    return total;
}

std::optional<Money> DocumentLines::amountSum(const QString &name) const
{
    const LineSum *s = findSum(name);
    const int f = s ? field(s->field) : -1;
    Money total;
    if (f < 0 || m_schema.fields[f].type == Type::Text || m_schema.fields[f].type == Type::Quantity)
        return total;
    for (const Line &l : m_lines) {
        const LineValue &v = l.values[f];
        if (!v.amount || !v.unreadable.isEmpty())
            continue;
        const std::optional<Money> sum = total.plus(*v.amount);
        if (!sum)
            return std::nullopt;
        total = *sum;
    }
    return total;
}

QString DocumentLines::sentSum(const QString &name) const
{
    const LineSum *s = findSum(name);
    const int f = s ? field(s->field) : -1;
    if (f >= 0 && m_schema.fields[f].type == Type::Quantity)
        return document::decimalText(quantitySum(name));
    const std::optional<Money> a = amountSum(name);
    return a ? a->decimalText() : QString();
}

bool DocumentLines::isReadable() const
{
    for (int i = 0; i < size(); ++i) {
        for (int f = 0; f < columnCount(); ++f) {
            const LineField &field = m_schema.fields[f];
            if (!field.isNumber())
                continue;
            if (isInvalid(i, f))
                return false;
            if (field.type == Type::Quantity) {
                const std::optional<double> q = quantity(i, f);
                if (q && !std::isfinite(*q))
                    return false;
            } else if (field.type == Type::Product && !amount(i, f)) {
                // its factors read, so the product left what an amount holds
                return false;
            }
        }
    }
    for (const LineSum &s : m_schema.sums) {
        const int f = field(s.field);
        const bool quantities = f >= 0 && m_schema.fields[f].type == Type::Quantity;
        if (quantities ? !std::isfinite(quantitySum(s.name)) : !amountSum(s.name))
            return false;
    }
    return true;
}

void DocumentLines::append(Line line)
{
    line.values.resize(m_schema.fields.size());
    computeProducts(line);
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
    for (Line &l : lines) {
        l.values.resize(m_schema.fields.size());
        computeProducts(l);
    }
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
        LineValue &v = l.values[i];
        if (f.itemKey.isEmpty()) {
            if (f.type == Type::Quantity)
                v.quantity = f.initial;
            else if (f.type == Type::Money && f.initial)
                v.amount = Money::fromDouble(*f.initial);
            continue;
        }
        if (f.type == Type::Quantity)
            v.quantity = rowread::numberField(item, f.itemKey);
        else if (f.type == Type::Money)
            readAmount(v, item, f.itemKey, false);
        else
            v.text = rowread::textField(item, f.itemKey);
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
        LineValue &v = l.values[i];
        if (f.type == Type::Quantity)
            v.quantity = rowread::numberField(row, f.storedKey()).value_or(0.0);
        else if (f.type == Type::Money)
            readAmount(v, row, f.storedKey(), true);
        else
            v.text = rowread::textField(row, f.storedKey());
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
            QString sent;
            if (field.type == Type::Quantity) {
                const std::optional<double> q = quantity(i, f);
                if (q || field.zeroWhenAbsent)
                    sent = document::decimalText(q.value_or(0.0));
            } else if (const LineValue &lv = m_lines[i].values[f]; lv.exact && !isInvalid(i, f)) {
                sent = *lv.exact; // as it came
            } else {
                const std::optional<Money> a = amount(i, f);
                if (a || field.zeroWhenAbsent)
                    sent = a.value_or(Money()).decimalText();
            }
            v.insert(field.name, sent);
        }
        out.append(std::move(v));
    }
    return out;
}
