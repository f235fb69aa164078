// fromJson of every row record over arbitrary rows: a row with a key of the
// wrong kind fails with the record error (RowFormatError), never with a value
// made up in its place; a row whose keys all have their kind is read. The
// rows are made of objects, and read every key as their object does.
//
// Input: a JSON object (the row), or any other bytes, from which a row is built
// of the records' keys and values of every kind.
#include "fuzz.h"
#include "model/data_account.h"
#include "model/data_beli.h"
#include "model/data_bhn.h"
#include "model/data_brg.h"
#include "model/data_jual.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

namespace {

// What a record accepts for one key. Absent and null are "no value": allowed
// unless the key is required.
enum class Kind {
    Int,     // a JSON number without fraction, within int
    Text,    // a JSON string
    Number,  // an amount as a JSON number only
    Decimal, // an amount: a JSON number or a text that is a decimal number ("15000.50")
};
enum Need { Optional, Required };

struct Key
{
    QString name;
    Kind kind;
    Need need = Optional;
};

struct Record
{
    const char *name;
    void (*read)(const Row &);
    QList<Key> keys;
};

template <typename T> void readWith(const Row &row)
{
    (void)T::fromJson(row);
}
template <typename T> Record record(const char *name, QList<Key> keys)
{
    return {name, &readWith<T>, std::move(keys)};
}

using enum Kind;

// Every row record, with the keys its fromJson reads. A new record joins with one line.
const Record kRecords[] = {
    record<DataBhn>("DataBhn",
                    {{"NO_ID", Int}, {"KD_BHN", Text}, {"NA_BHN", Text}, {"SATUAN", Text}, {"NOTES", Text}}),
    record<DataBrg>("DataBrg",
                    {{"NO_ID", Int}, {"KD_BRG", Text}, {"NA_BRG", Text}, {"SATUAN", Text}, {"NOTES", Text}}),
    record<DataAccount>(
        "DataAccount",
        {{"NO_ID", Int}, {"ACNO", Text}, {"NAMA", Text}, {"URAIAN", Text}, {"JUMLAH", Number}}),
    record<DataJual>("DataJual",
                     {{"NO_ID", Int}, {"NO_BUKTI", Text}, {"NOTES", Text}, {"TOTAL", Decimal, Required}}),
    record<DataBeli>("DataBeli",
                     {{"NO_ID", Int}, {"NO_BUKTI", Text}, {"NOTES", Text}, {"TOTAL", Decimal, Required}}),
};

enum class Fit { Absent, Right, Wrong, Either };

// "15000", "-2.50": what every decimal reader reads (" 12 ", "+1", "5." may go either way)
bool plainDecimal(const QString &t)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    return re.match(t).hasMatch();
}

Fit fit(const QJsonValue &v, Kind kind)
{
    if (v.isUndefined() || v.isNull())
        return Fit::Absent;
    switch (kind) {
    case Int: {
        const double d = v.toDouble();
        return v.isDouble() && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                       d <= std::numeric_limits<int>::max()
                   ? Fit::Right
                   : Fit::Wrong;
    }
    case Text:
        return v.isString() ? Fit::Right : Fit::Wrong;
    case Number:
    case Decimal: {
        // an amount: within 64 bits of sen (about 9.2e16 rupiah)
        if (v.isDouble()) {
            const double d = std::fabs(v.toDouble());
            return d < 9e16 ? Fit::Right : d > 1e17 ? Fit::Wrong : Fit::Either;
        }
        if (kind == Number || !v.isString())
            return Fit::Wrong;
        const QString t = v.toString();
        if (plainDecimal(t)) {
            static const QRegularExpression lead(QStringLiteral("^-?0*"));
            const qsizetype whole = QString(t).remove(lead).section(u'.', 0, 0).size();
            return whole <= 16 ? Fit::Right : whole >= 18 ? Fit::Wrong : Fit::Either;
        }
        // a text without a digit, or with a letter that no number form has, is no number;
        // white space of any kind (" ", "\f", U+00A0) may be trimmed around one
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        static const QRegularExpression foreign(QStringLiteral("[^0-9eE.+\\-]"));
        static const QRegularExpression space(QStringLiteral("\\s"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        return !t.contains(digit) || QString(t).remove(space).contains(foreign) ? Fit::Wrong : Fit::Either;
    }
    }
    return Fit::Either;
}

// values of another kind than the key's, each of which the record must refuse
QList<QJsonValue> wrongValues(Kind kind)
{
    const QJsonValue list = QJsonArray{1}, object = QJsonObject{{"A", 1}};
    switch (kind) {
    case Int:
        return {QStringLiteral("7"), true, 7.5, 3e9, -3e9, list, object};
    case Text:
        return {7, 0, true, false, list, object};
    case Number:
        return {QStringLiteral("7"), QString(), true, list, object};
    case Decimal:
        return {QStringLiteral("abc"), QString(), QStringLiteral("null"), true, list, object};
    }
    return {};
}

QJsonValue rightValue(Kind kind)
{
    switch (kind) {
    case Int:
        return 7;
    case Text:
        return QStringLiteral("x");
    case Number:
        return 2.5;
    case Decimal:
        return QStringLiteral("15000.50");
    }
    return {};
}

bool refuses(const Record &rec, const Row &row)
{
    try {
        rec.read(row);
        return false;
    } catch (const RowFormatError &e) {
        fuzz::check(!e.message().isEmpty(),
                    QString::fromLatin1(rec.name) + QStringLiteral(" failed without a message"));
        return true;
    } catch (const std::exception &e) {
        fuzz::fail(QString::fromLatin1(rec.name) +
                   QStringLiteral(" failed with another error than the record error: ") +
                   QString::fromUtf8(e.what()));
    }
}

QString shown(const QJsonObject &row)
{
    return QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

void expect(const Record &rec, const QJsonObject &object)
{
    const Row row(object);
    // sorted alike, each once: Qt orders a key written with a U+FEFF that its
    // name drops by what was written, and may name it twice
    QStringList keys = object.keys();
    keys.sort();
    keys.removeDuplicates();
    fuzz::check(row.keys() == keys, QStringLiteral("a row has other keys than ") + shown(object));
    bool wrong = false, missing = false, either = false;
    for (const Key &k : rec.keys) {
        fuzz::check(
            row.value(k.name) == object.value(k.name) && row.text(k.name) == valueText(object.value(k.name)),
            QStringLiteral("a row reads ") + k.name + QStringLiteral(" otherwise than ") + shown(object));
        const Fit f = fit(row.value(k.name), k.kind);
        wrong |= f == Fit::Wrong;
        missing |= f == Fit::Absent && k.need == Required;
        either |= f == Fit::Either;
    }
    const bool refused = refuses(rec, row);
    const QString what = QString::fromLatin1(rec.name) + QStringLiteral(" of ") + shown(object);
    if (wrong || missing)
        fuzz::check(refused,
                    what + QStringLiteral(" is read although a key has the wrong kind or is missing"));
    else if (!either)
        fuzz::check(!refused, what + QStringLiteral(" is refused although every key has its kind"));
}

QStringList allKeys()
{
    QStringList keys;
    for (const Record &rec : kRecords)
        for (const Key &k : rec.keys)
            if (!keys.contains(k.name))
                keys.append(k.name);
    return keys;
}

QJsonValue valueFrom(FuzzedDataProvider &p, int depth)
{
    static const char *const samples[] = {"7",    "",    "1",    "15000.50", "abc",
                                          " 12 ", "1e3", "null", "-0",       "0x10"};
    switch (p.ConsumeIntegralInRange(0, depth > 0 ? 7 : 5)) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return p.ConsumeBool();
    case 2:
        return p.ConsumeIntegral<qint32>();
    case 3: {
        const double d = p.ConsumeFloatingPoint<double>();
        return std::isfinite(d) ? QJsonValue(d) : QJsonValue(3e9); // JSON has no infinity
    }
    case 4:
        return QString::fromStdString(p.ConsumeRandomLengthString(24));
    case 5:
        return QString::fromLatin1(samples[p.ConsumeIntegralInRange<size_t>(0, std::size(samples) - 1)]);
    case 6:
        return QJsonArray{valueFrom(p, depth - 1)};
    default:
        return QJsonObject{{QStringLiteral("A"), valueFrom(p, depth - 1)}};
    }
}

QJsonObject rowFrom(const QByteArray &input)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(input, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject())
        return doc.object();
    static const QStringList keys = allKeys();
    FuzzedDataProvider p(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    QJsonObject row;
    while (p.remaining_bytes() > 0 && row.size() < 16) {
        const QString key = p.ConsumeBool() ? keys[p.ConsumeIntegralInRange<qsizetype>(0, keys.size() - 1)]
                                            : QString::fromStdString(p.ConsumeRandomLengthString(12));
        row[key] = valueFrom(p, 2);
    }
    return row;
}

} // namespace

void run(const QByteArray &input)
{
    const QJsonObject row = rowFrom(input);
    const size_t pick = qHash(input);
    for (const Record &rec : kRecords) {
        expect(rec, row);
        // the same row with one of its keys of a wrong kind (a failure costs an
        // exception: one changed key per run keeps the runs many)
        const Key &k = rec.keys[pick % rec.keys.size()];
        const QList<QJsonValue> bad = wrongValues(k.kind);
        QJsonObject changed = row;
        changed[k.name] = bad[(pick / rec.keys.size()) % bad.size()];
        expect(rec, changed);
        // every key present and of its kind, and every key absent
        QJsonObject full = row;
        for (const Key &k : rec.keys)
            full[k.name] = rightValue(k.kind);
        expect(rec, full);
        QJsonObject none = row;
        for (const Key &k : rec.keys)
            none.remove(k.name);
        expect(rec, none);
    }
}
