// The reply treatment over arbitrary bytes and content types: a reply is
// either all its rows or a failure, whatever its status; its rows read as
// QJsonDocument's objects of the same text, key for key, value for value; and
// every value of a row reads as plain text (a number never in exponent form);
// what QJsonDocument reads, written back by it, the quick reader reads; and
// read in batches as it arrives, however it is cut, a reply reads as one
// reading of its whole body does.
//
// Input: an optional first line "[status ]content type", then the body; an
// input without a line break is a body sent as "application/json" with 200.
#include "../support/document_rows.h"
#include "core/rest.h"
#include "fuzz.h"

#include <QJsonArray>
#include <QSet>
#include <cmath>

namespace {

RestReply replyOf(const QByteArray &input)
{
    RestReply r;
    r.status = 200;
    r.contentType = QStringLiteral("application/json");
    r.body = input;
    const qsizetype nl = input.indexOf('\n');
    if (nl < 0)
        return r;
    const QByteArray head = input.left(nl);
    r.body = input.mid(nl + 1);
    qsizetype i = 0;
    int status = 0;
    while (i < head.size() && i < 3 && head[i] >= '0' && head[i] <= '9')
        status = status * 10 + (head[i++] - '0');
    if (i > 0) {
        r.status = status;
        if (i < head.size() && head[i] == ' ')
            ++i;
    }
    r.contentType = QString::fromLatin1(head.mid(i));
    return r;
}

struct Outcome
{
    bool failed = false;
    Rows rows;
};

Outcome treat(const RestReply &r)
{
    try {
        return {false, rest::parseRows(r)};
    } catch (const RestError &e) {
        fuzz::check(!e.message().isEmpty(), QStringLiteral("a failed reply without a message"));
        return {true, {}};
    } catch (const std::exception &e) {
        fuzz::fail(QStringLiteral("the reply treatment threw something else than RestError: ") +
                   QString::fromUtf8(e.what()));
    }
}

void checkValue(const QString &key, const QJsonValue &v)
{
    const QString text = valueText(v);
    const QString where = QStringLiteral("value of ") + key + QStringLiteral(" ") + fuzz::show(v);
    switch (v.type()) {
    case QJsonValue::Double: {
        fuzz::check(!text.contains(u'e') && !text.contains(u'E'),
                    where + QStringLiteral(" reads in exponent form: ") + text);
        bool ok = false;
        const double back = text.toDouble(&ok);
        fuzz::check(ok && back == v.toDouble(), where + QStringLiteral(" reads as another number: ") + text);
        break;
    }
    case QJsonValue::String:
        fuzz::check(text == v.toString(), where + QStringLiteral(" reads as another text"));
        break;
    case QJsonValue::Bool:
        fuzz::check(text == (v.toBool() ? QLatin1String("true") : QLatin1String("false")), where);
        break;
    default:
        fuzz::check(text.isEmpty(), where + QStringLiteral(" reads as a text: ") + text);
    }
}

// what the quick reader leaves to QJsonDocument even in a reply that
// QJsonDocument wrote: a text with a lone surrogate, a whole number past 64
// bits written without an exponent (18446744073709552000), and nesting past
// 64 levels (the reply's object, its list and a row count)
bool leftToTheDocument(const QJsonValue &v, int depth)
{
    if ((v.isArray() || v.isObject()) && depth > 64)
        return true;
    if (v.isString())
        return !QStringView(v.toString()).isValidUtf16();
    if (v.isDouble()) {
        const double d = v.toDouble();
        return std::trunc(d) == d && (d < -0x1p63 || d >= 0x1p64) && !fuzz::show(v).contains(u'e');
    }
    if (v.isArray()) {
        for (const QJsonValue e : v.toArray())
            if (leftToTheDocument(e, depth + 1))
                return true;
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        QSet<QString> names;
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!QStringView(it.key()).isValidUtf16() || leftToTheDocument(it.value(), depth + 1))
                return true;
            if (names.contains(it.key()))
                return true; // an object that names a key twice, written so
            names.insert(it.key());
        }
    }
    return false;
}

// Whatever QJsonDocument reads, written back by it, is read by the quick
// reader, and reads the same.
void checkRewritten(const QList<QJsonObject> &objects)
{
    QJsonArray rows;
    for (const QJsonObject &o : objects)
        rows.append(o);
    RestReply r;
    r.status = 200;
    r.contentType = QStringLiteral("application/json");
    r.body = QJsonDocument(QJsonObject{{QStringLiteral("data"), rows}}).toJson(QJsonDocument::Compact);
    rest::ReadBy by = rest::ReadBy::Document;
    Rows got;
    try {
        got = rest::parseRows(r, &by);
    } catch (const RestError &e) {
        fuzz::fail(QStringLiteral("the reply QJsonDocument wrote fails: ") + e.message());
    }
    fuzz::check(by == rest::ReadBy::Quick || leftToTheDocument(QJsonValue(rows), 2),
                QStringLiteral("the quick reader left a reply QJsonDocument wrote: ") +
                    QString::fromUtf8(r.body));
    fuzz::check(got.size() == objects.size(), QStringLiteral("not as many rows as QJsonDocument wrote"));
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString diff = oracle::difference(got.at(i), objects.at(i));
        fuzz::check(diff.isEmpty(),
                    QStringLiteral("row %1 reads otherwise than what QJsonDocument wrote: ").arg(i) + diff);
    }
}

// The reply read in batches, cut as the input's bytes say (the body handed
// over a byte at a time, in pieces of a few sizes, whole; every element a
// batch, or a few), reads as one reading of the whole body does.
void checkBatches(const RestReply &reply, const QByteArray &input)
{
    const oracle::Outcome whole = oracle::outcomeOf(reply, {.whole = true});
    const uint seed = qHash(input);
    const qsizetype piece = 1 + qsizetype(seed % 97);
    const qsizetype batch = QList<qsizetype>{1, 2, 40, 100}.at(qsizetype(seed / 97 % 4));
    const QList<rest::Reading> readings{
        {{1}, 1}, {{piece, 1, 63, 64, 65}, batch}, {{64}, 0}, {{}, batch}, {{}, 0}};
    for (const rest::Reading &how : readings) {
        const QString diff = oracle::difference(oracle::outcomeOf(reply, how), whole);
        fuzz::check(diff.isEmpty(), QStringLiteral("read in batches of %1 (pieces of %2): ")
                                            .arg(how.batchBytes)
                                            .arg(how.pieces.value(0)) +
                                        diff);
    }
}

} // namespace

void run(const QByteArray &input)
{
    const RestReply reply = replyOf(input);
    (void)reply.text();
    const Outcome got = treat(reply);
    checkBatches(reply, input);

    // the client's own decoding of the reply, read independently
    const std::optional<QList<QJsonObject>> expected = oracle::documentRows(reply.text().toUtf8());
    if (!got.failed) {
        fuzz::check(expected.has_value(), QStringLiteral("rows from a reply whose text holds no row list"));
        fuzz::check(got.rows.size() == expected->size(), QStringLiteral("not as many rows as the reply's"));
        for (qsizetype i = 0; i < got.rows.size(); ++i) {
            const QString diff = oracle::difference(got.rows.at(i), expected->at(i));
            fuzz::check(diff.isEmpty(),
                        QStringLiteral("row %1 reads otherwise than its object: ").arg(i) + diff);
        }
    } else if (expected) {
        // a body of bytes that are no UTF-8 may fail although its decoded text (with
        // replacement characters) reads
        fuzz::check(!reply.body.isValidUtf8(), QStringLiteral("a readable row list failed"));
    }
    if (expected)
        checkRewritten(*expected);

    // whatever the status
    for (const int status : {200, 500}) {
        RestReply other = reply;
        other.status = status;
        const Outcome o = treat(other);
        fuzz::check(o.failed == got.failed && o.rows == got.rows,
                    QStringLiteral("status %1 changes the outcome").arg(status));
    }

    for (const Row &row : got.rows)
        for (const QString &key : row.keys())
            checkValue(key, row.value(key));
}
