#include "core/row.h"
#include "core/row_block.h"

#include <QCborValue>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QtConcurrent>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

using namespace rowdata;

namespace {

qint64 integerOf(QByteArrayView b)
{
    if (b.isEmpty())
        return 0;
    quint64 u = 0;
    for (qsizetype i = b.size(); i-- > 0;)
        u = u << 8 | quint8(b[i]);
    const int unused = 64 - 8 * int(b.size());
    return qint64(u << unused) >> unused;
}

// UTF-8 as its text, a U+FEFF at its start included (QString::fromUtf8 takes
// it for a byte order mark and drops it)
QString textOf(QByteArrayView b)
{
    if (b.startsWith("\xef\xbb\xbf"))
        return QChar(0xFEFF) + textOf(b.sliced(3));
    return QString::fromUtf8(b.data(), b.size());
}

// A list or object as JSON text that QJsonDocument reads back as it was: it
// writes U+FEFF as UTF-8, and drops it where that begins a text. Only texts
// hold one, so each is written escaped.
QByteArray jsonText(const QJsonDocument &doc)
{
    QByteArray json = doc.toJson(QJsonDocument::Compact);
    if (json.contains("\xef\xbb\xbf"))
        json.replace("\xef\xbb\xbf", "\\ufeff");
    return json;
}

QString utf16Of(QByteArrayView b)
{
    QString s(b.size() / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(s.data(), b.data(), size_t(s.size()) * sizeof(char16_t));
    return s;
}

double doubleOf(QByteArrayView b)
{
    double d = 0;
    if (b.size() == sizeof d)
        std::memcpy(&d, b.data(), sizeof d);
    return d;
}

QJsonValue jsonOf(QByteArrayView text)
{
    QByteArray list;
    list.reserve(text.size() + 2);
    list.append('[').append(text).append(']');
    return QJsonDocument::fromJson(list).array().at(0);
}

// the cell of `key` in a row, or -1
template <typename Key> int cellOfKey(const Block &block, const Record &r, Key key)
{
    const QList<QString> &keys = block.keys;
    int k = -1;
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys.at(i) == key) {
            k = int(i);
            break;
        }
    if (k < 0)
        return -1;
    // rows mostly give their keys in the order the first row gave them
    if (k < r.count && r.cell(k).key() == k)
        return k;
    for (int i = 0; i < r.count; ++i)
        if (r.cell(i).key() == k)
            return i;
    return -1;
}

int cellOf(const Block &block, const Record &r, QAnyStringView key)
{
    return key.visit([&](auto k) {
        if constexpr (std::is_same_v<decltype(k), QUtf8StringView>)
            return cellOfKey(block, r, textOf(QByteArrayView(k.data(), k.size())));
        else
            return cellOfKey(block, r, k);
    });
}

} // namespace

namespace rowdata {

QJsonValue valueOf(const Record &r, int i)
{
    switch (r.cell(i).type()) {
    case Null:
        return QJsonValue(QJsonValue::Null);
    case False:
        return false;
    case True:
        return true;
    case Integer:
        return QJsonValue(integerOf(r.bytes(i)));
    case Double:
        return doubleOf(r.bytes(i));
    case Text: {
        const QByteArrayView b = r.bytes(i);
        return textOf(b);
    }
    case Utf16:
        return utf16Of(r.bytes(i));
    case Json:
        return jsonOf(r.bytes(i));
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace rowdata

// ------------------------------------------------------------------ Row

// A row in a QVariant reads as an object there too, and an object as a row.
[[maybe_unused]] const bool g_converters =
    QMetaType::registerConverter<Row, QJsonObject>(&Row::toJsonObject) &&
    QMetaType::registerConverter<QJsonObject, Row>([](const QJsonObject &o) { return Row(o); });

Row::Row(const QJsonObject &object)
{
    if (object.isEmpty())
        return;
    RowWriter w;
    w.beginRow();
    w.addObject(object);
    *this = w.endRow();
    w.finish();
}

Row::Row(std::initializer_list<std::pair<QString, QJsonValue>> values) : Row(QJsonObject(values)) {}

QJsonValue Row::value(QAnyStringView key) const
{
    if (!m_block)
        return QJsonValue(QJsonValue::Undefined);
    const Record r(*m_block, m_at);
    const int i = cellOf(*m_block, r, key);
    return i < 0 ? QJsonValue(QJsonValue::Undefined) : valueOf(r, i);
}

QString Row::text(QAnyStringView key) const
{
    if (!m_block)
        return {};
    const Record r(*m_block, m_at);
    const int i = cellOf(*m_block, r, key);
    if (i < 0)
        return {};
    const QByteArrayView b = r.bytes(i);
    switch (r.cell(i).type()) {
    case Text:
        return textOf(b);
    case Utf16:
        return utf16Of(b);
    case Integer:
        return numberText(double(integerOf(b)));
    case Double:
        return numberText(doubleOf(b));
    case True:
        return QStringLiteral("true");
    case False:
        return QStringLiteral("false");
    case Null:
    case Json: // a list or an object has no text form
        break;
    }
    return {};
}

bool Row::contains(QAnyStringView key) const
{
    return m_block && cellOf(*m_block, Record(*m_block, m_at), key) >= 0;
}

qsizetype Row::size() const
{
    return m_block ? Record(*m_block, m_at).count : 0;
}

QStringList Row::keys() const
{
    QStringList out;
    if (!m_block)
        return out;
    const Record r(*m_block, m_at);
    out.reserve(r.count);
    for (int i = 0; i < r.count; ++i)
        out.append(m_block->keys.at(r.cell(i).key()));
    std::sort(out.begin(), out.end());
    return out;
}

QJsonObject Row::toJsonObject() const
{
    QJsonObject o;
    if (!m_block)
        return o;
    const Record r(*m_block, m_at);
    for (int i = 0; i < r.count; ++i)
        o.insert(m_block->keys.at(r.cell(i).key()), valueOf(r, i));
    return o;
}

void Row::insert(const QString &key, const QJsonValue &value)
{
    QJsonObject o = toJsonObject();
    o.insert(key, value);
    *this = Row(o);
}

void Row::remove(const QString &key)
{
    QJsonObject o = toJsonObject();
    o.remove(key);
    *this = Row(o);
}

bool operator==(const Row &a, const Row &b)
{
    if (a.m_block == b.m_block && a.m_at == b.m_at)
        return true;
    if (a.size() != b.size())
        return false;
    if (!a.m_block)
        return true;
    const Record r(*a.m_block, a.m_at);
    for (int i = 0; i < r.count; ++i)
        if (b.value(a.m_block->keys.at(r.cell(i).key())) != valueOf(r, i))
            return false;
    return true;
}

QDebug operator<<(QDebug d, const Row &row)
{
    return d << row.toJsonObject();
}

// ------------------------------------------------------------------ RowWriter

RowWriter::RowWriter(qsizetype sizeHint) : m_block(new Block)
{
    if (sizeHint > 0)
        grow(sizeHint);
}

int RowWriter::findKey(QByteArrayView utf8)
{
    const int i = m_index.find(m_keysUtf8, QByteArray::fromRawData(utf8.data(), utf8.size()));
    return i >= 0 ? i : addKey(textOf(utf8), utf8.toByteArray());
}

int RowWriter::keyOf(const QString &key)
{
    const int i = m_textIndex.find(m_block->keys, key);
    return i >= 0 ? i : addKey(key, key.toUtf8());
}

int RowWriter::addKey(const QString &key, const QByteArray &utf8)
{
    if (m_block->keys.size() >= qsizetype(kMaxKeys))
        throw std::length_error("too many keys");
    m_block->keys.append(key);
    m_keysUtf8.append(utf8);
    m_keyBytes.push_back(m_keysUtf8.constLast()); // its bytes stay where they are
    m_plainKeys.push_back(!utf8.contains('"') && !utf8.contains('\\'));
    m_seen.push_back(-1);
    return int(m_block->keys.size() - 1);
}

void RowWriter::grow(qsizetype n)
{
    m_room = std::max(m_size + n, m_room + m_room / 2 + 64);
    m_block->bytes.resize(m_room);
    m_data = m_block->bytes.data();
}

void RowWriter::rowTooLarge()
{
    throw std::length_error("row too large");
}

void RowWriter::beginRow()
{
    ++m_rowNumber;
    m_rowStart = m_size;
    m_cells.clear();
}

void RowWriter::addInteger(int key, qint64 v)
{
    // the fewest bytes that hold v with its sign, least significant first
    const quint64 magnitude = quint64(v ^ (v >> 63));
    const int n = magnitude ? (std::bit_width(magnitude) + 8) / 8 : (v < 0 ? 1 : 0);
    const quint64 le = qToLittleEndian(quint64(v));
    char b[8];
    std::memcpy(b, &le, sizeof b);
    addBytes(key, QByteArrayView(b, n), Integer);
}

void RowWriter::addDouble(int key, double v)
{
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    addBytes(key, QByteArrayView(b, sizeof v), Double);
}

void RowWriter::addText(int key, QStringView text)
{
    if (text.isValidUtf16()) {
        const QByteArray utf8 = text.toUtf8();
        addText(key, QByteArrayView(utf8));
        return;
    }
    addBytes(key,
             QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                            text.size() * qsizetype(sizeof(char16_t))),
             Utf16);
}

void RowWriter::add(int key, const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        addNull(key);
        break;
    case QJsonValue::Bool:
        addBool(key, v.toBool());
        break;
    case QJsonValue::Double: {
        const QCborValue c = QCborValue::fromJsonValue(v);
        if (c.isInteger())
            addInteger(key, c.toInteger());
        else
            addDouble(key, v.toDouble());
        break;
    }
    case QJsonValue::String:
        addText(key, QStringView(v.toString()));
        break;
    case QJsonValue::Array:
        addJson(key, jsonText(QJsonDocument(v.toArray())));
        break;
    case QJsonValue::Object:
        addJson(key, jsonText(QJsonDocument(v.toObject())));
        break;
    case QJsonValue::Undefined:
        break;
    }
}

void RowWriter::addObject(const QJsonObject &o)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const int k = keyOf(it.key());
        if (hasKey(k)) {
            // Qt can name a key twice (one written with a U+FEFF that its name
            // drops): the row is made anew with the key once, its later value
            m_size = m_rowStart;
            m_cells.clear();
            ++m_rowNumber;
            QMap<QString, QJsonValue> members;
            for (auto m = o.begin(); m != o.end(); ++m)
                members.insert(m.key(), m.value());
            for (auto m = members.cbegin(); m != members.cend(); ++m)
                add(keyOf(m.key()), m.value());
            return;
        }
        add(k, it.value());
    }
}

Row RowWriter::endRow()
{
    const quint32 count = quint32(m_cells.size());
    const qsizetype cells = qsizetype(m_cells.size() * sizeof(Cell));
    char *at = room(cells + qsizetype(sizeof count));
    if (cells)
        std::memcpy(at, m_cells.data(), size_t(cells));
    std::memcpy(at + cells, &count, sizeof count);
    m_size += cells + qsizetype(sizeof count);
    return Row(m_block, m_size - qsizetype(sizeof count));
}

void RowWriter::finish()
{
    m_block->bytes.resize(m_size);
    m_block->bytes.squeeze();
    m_room = m_size;
    m_data = m_block->bytes.data();
}

namespace rowdata {

Rows fromObjects(const QJsonArray &objects)
{
    RowWriter w;
    Rows rows;
    rows.reserve(objects.size());
    for (const QJsonValue &v : objects) {
        const QJsonObject o = v.toObject();
        w.beginRow();
        w.addObject(o);
        rows.append(w.endRow());
    }
    w.finish();
    return rows;
}

} // namespace rowdata

// ------------------------------------------------------------------ texts

QString numberText(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    if (v == std::floor(v) && std::fabs(v) < 9e15)
        return QString::number(static_cast<qlonglong>(v));
    // shortest round-trip form, never in exponent form
    QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
    return s;
}

QString valueText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return numberText(v.toDouble());
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

bool isFlagOne(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return v.toDouble() == 1.0;
    case QJsonValue::String:
        return v.toString().trimmed() == QLatin1String("1");
    case QJsonValue::Bool:
        return v.toBool();
    default:
        return false;
    }
}

void releaseRows(Rows &&rows)
{
    // below this a thread hop costs more than the freeing
    constexpr qsizetype kLarge = 2000;
    if (rows.size() < kLarge) {
        rows = Rows();
        return;
    }
    auto release = [rows = std::move(rows)] {};
    QThreadPool::globalInstance()->start(std::move(release));
}
