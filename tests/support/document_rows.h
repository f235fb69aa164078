#pragma once
// The oracle of the row tests and the reply fuzz target: what QJsonDocument
// reads from a reply, and how a row reads otherwise than its object.
#include "core/rest.h"
#include "core/row.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <cstring>
#include <optional>

namespace oracle {

// JSON's grammar (RFC 8259) read by descent, a byte order mark before it let
// by: QJsonDocument reads more ("\a", raw control characters, "1.", ".5").
class JsonGrammar
{
public:
    static bool holds(const QByteArray &text)
    {
        JsonGrammar g(text);
        if (g.s.startsWith("\xef\xbb\xbf"))
            g.i = 3;
        return g.value(0) && (g.space(), g.i == g.s.size());
    }

private:
    explicit JsonGrammar(const QByteArray &text) : s(text) {}
    const QByteArray &s;
    qsizetype i = 0;

    char peek() const { return i < s.size() ? s[i] : '\0'; }
    bool eat(char c) { return peek() == c && i < s.size() ? (++i, true) : false; }
    void space()
    {
        while (i < s.size() && QByteArrayView(" \t\n\r").contains(s[i]))
            ++i;
    }
    bool digitsThen()
    {
        const qsizetype start = i;
        while (i < s.size() && isAsciiDigit(s[i]))
            ++i;
        return i > start;
    }
    static bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
    bool number()
    {
        eat('-');
        if (!eat('0') && !(i < s.size() && isAsciiDigit(s[i]) && digitsThen()))
            return false;
        if (eat('.') && !digitsThen())
            return false;
        if (eat('e') || eat('E')) {
            if (!eat('+'))
                eat('-');
            return digitsThen();
        }
        return true;
    }
    bool string()
    {
        if (!eat('"'))
            return false;
        while (i < s.size()) {
            const uchar c = uchar(s[i++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                const char e = peek();
                ++i;
                if (e == 'u') {
                    const QByteArray hex = s.mid(i, 4);
                    bool ok = hex.size() == 4;
                    for (char h : hex)
                        ok = ok && (isAsciiDigit(h) || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'));
                    if (!ok)
                        return false;
                    i += 4;
                } else if (!QByteArrayView("\"\\/bfnrt").contains(e) || e == '\0') {
                    return false;
                }
            }
        }
        return false;
    }
    // a list of items between `open` and `close`, separated by commas
    template <class Item> bool sequence(char close, Item item)
    {
        space();
        if (eat(close))
            return true;
        do {
            space();
            if (!item())
                return false;
            space();
        } while (eat(','));
        return eat(close);
    }
    bool value(int depth)
    {
        if (depth > 2000) // past what QJsonDocument reads at all
            return false;
        space();
        if (eat('{'))
            return sequence('}', [&] {
                if (!string())
                    return false;
                space();
                return eat(':') && value(depth + 1);
            });
        if (eat('['))
            return sequence(']', [&] { return value(depth + 1); });
        if (peek() == '"')
            return string();
        for (const char *word : {"true", "false", "null"})
            if (QByteArrayView(s).sliced(i).startsWith(word))
                return i += qsizetype(strlen(word)), true;
        return number();
    }
};

// The text with every U+FEFF within a JSON text escaped: QJsonDocument drops
// one that begins a text where it is written as UTF-8, and keeps it escaped.
inline QByteArray marksKept(const QByteArray &utf8)
{
    const QByteArrayView mark("\xef\xbb\xbf");
    QByteArray out;
    bool inText = false;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (inText && QByteArrayView(utf8).sliced(i).startsWith(mark)) {
            out += "\\ufeff";
            i += 2;
            continue;
        }
        out += utf8[i];
        if (inText && utf8[i] == '\\' && i + 1 < utf8.size())
            out += utf8[++i];
        else if (utf8[i] == '"')
            inText = !inText;
    }
    return out;
}

// the body's "data" objects as QJsonDocument reads them (a U+FEFF that
// begins a text kept), or nothing when the body is no JSON object with a
// "data" list of objects
inline std::optional<QList<QJsonObject>> documentRows(const QByteArray &utf8)
{
    if (!JsonGrammar::holds(utf8))
        return std::nullopt;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(marksKept(utf8), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue data = doc.object().value(QLatin1String("data"));
    if (!data.isArray())
        return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue &v : data.toArray()) {
        if (!v.isObject())
            return std::nullopt;
        out.append(v.toObject());
    }
    return out;
}

inline bool isInteger(const QJsonValue &v)
{
    return QCborValue::fromJsonValue(v).isInteger();
}

// Two values alike, lists and objects member by member. In Qt 6.4 two
// objects of the same members may order their keys apart, and compare
// unequal, by how each was made (parsed from escapes or from UTF-8, or built
// key by key), when keys hold characters past 16 bits.
inline bool same(const QJsonValue &a, const QJsonValue &b)
{
    if (a.type() != b.type())
        return false;
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!same(x.at(i), y.at(i)))
                return false;
        return true;
    }
    if (a.isObject()) {
        const auto members = [](const QJsonObject &o) {
            QMap<QString, QJsonValue> m;
            for (auto it = o.begin(); it != o.end(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        const QMap<QString, QJsonValue> x = members(a.toObject()), y = members(b.toObject());
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!same(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    return a == b;
}

// The first way in which a row reads otherwise than its object, or nothing:
// its keys in their order, and every value's type, whole number, text, text
// form and flag.
inline QString difference(const Row &row, const QJsonObject &o)
{
    // Its members by their names, each once with its later value: in Qt 6.4
    // the order of keys past 16 bits hangs on how they were written, and an
    // object may name a key twice (one written with a U+FEFF that its name
    // drops).
    QMap<QString, QJsonValue> members;
    for (auto it = o.begin(); it != o.end(); ++it)
        members.insert(it.key(), it.value());
    const QStringList keys = members.keys();
    if (row.keys() != keys)
        return QStringLiteral("keys ") + row.keys().join(u',') + QStringLiteral(" against ") +
               keys.join(u',');
    if (row.size() != keys.size() || row.isEmpty() != o.isEmpty())
        return QStringLiteral("size");
    for (const QString &key : keys) {
        const QJsonValue got = row.value(key), want = members.value(key);
        const QString where = key + QStringLiteral(": ");
        if (!same(got, want))
            return where + QStringLiteral("value");
        if (got.isString() && got.toString() != want.toString())
            return where + QStringLiteral("text");
        if (got.isDouble() && (isInteger(got) != isInteger(want) || got.toInteger() != want.toInteger()))
            return where + QStringLiteral("whole number");
        if (row.text(key) != valueText(want))
            return where + QStringLiteral("text form ") + row.text(key);
        if (isFlagOne(got) != isFlagOne(want))
            return where + QStringLiteral("flag");
        if (!row.contains(key) || !same(row[key], want))
            return where + QStringLiteral("contains");
    }
    if (!same(row.toJsonObject(), o) || !(row == Row(o)))
        return QStringLiteral("as an object");
    const QString absent = QStringLiteral("\x01absent");
    if (row.contains(absent) || !row.value(absent).isUndefined() || !row.text(absent).isEmpty())
        return QStringLiteral("an absent key");
    return {};
}

// What a reading of a reply gave: its rows or its failure's text, and which
// reader decided.
struct Outcome
{
    std::optional<Rows> rows;
    QString failure;
    rest::ReadBy by = rest::ReadBy::Document;
};

inline Outcome outcomeOf(const RestReply &reply, const rest::Reading &how)
{
    Outcome o;
    try {
        o.rows = rest::parseRows(reply, &o.by, how);
    } catch (const RestError &e) {
        o.failure = e.message();
    }
    return o;
}

// The first way in which one reading differs from another, or nothing.
inline QString difference(const Outcome &got, const Outcome &want)
{
    if (got.by != want.by)
        return QStringLiteral("read by the other reader");
    if (got.failure != want.failure)
        return QStringLiteral("failure \"%1\" against \"%2\"").arg(got.failure, want.failure);
    if (!got.rows || !want.rows)
        return {};
    if (got.rows->size() != want.rows->size())
        return QStringLiteral("%1 rows against %2").arg(got.rows->size()).arg(want.rows->size());
    for (qsizetype i = 0; i < got.rows->size(); ++i)
        if (const QString diff = difference(got.rows->at(i), want.rows->at(i).toJsonObject());
            !diff.isEmpty())
            return QStringLiteral("row %1: ").arg(i) + diff;
    return {};
}

} // namespace oracle
