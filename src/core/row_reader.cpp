// The rows of a reply read straight from its JSON text into their block, in
// one pass: no QJsonDocument and no object per row, which cost several times
// the reply's size. It reads only what QJsonDocument reads the same beyond
// doubt (plain JSON: no duplicate key in a row, no raw control character, no
// number out of range, no byte order mark, ...). Anything else gives up, and
// the caller reads the whole reply with QJsonDocument, which also says what
// is wrong with a broken one.
#include "core/row_block.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using namespace rowdata;

// beyond this nesting (lists and objects in a value) QJsonDocument decides
constexpr int kDepth = 64;
// a longer number is left to QJsonDocument too
constexpr qsizetype kNumberLength = 64;

constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 256; ++c)
        t[c] = c != '"' && c != '\\';
    return t;
}();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(QByteArray &out, uint u)
{
    if (u < 0x80) {
        out.append(char(u));
    } else if (u < 0x800) {
        out.append(char(0xC0 | u >> 6)).append(char(0x80 | (u & 0x3F)));
    } else {
        out.append(char(0xE0 | u >> 12)).append(char(0x80 | (u >> 6 & 0x3F))).append(char(0x80 | (u & 0x3F)));
    }
}

enum class Str { Ok, Bad, Surrogate };

class Reader
{
public:
    explicit Reader(QByteArrayView json) : p(json.data()), end(json.data() + json.size()), w(json.size()) {}

    std::optional<Rows> read()
    {
        skipWs();
        if (p >= end || *p != '{')
            return std::nullopt;
        bool seen = false;
        const bool read = each('}', [&] {
            QByteArrayView k;
            if (!key(k))
                return false;
            if (k != QByteArrayView("data"))
                return skipValue(0);
            if (seen || *p != '[')
                return false;
            seen = true;
            return readRows();
        });
        skipWs();
        if (!read || !seen || p != end)
            return std::nullopt;
        w.finish();
        m_rows.squeeze();
        return std::move(m_rows);
    }

private:
    const char *p;
    const char *const end;
    RowWriter w;
    Rows m_rows;
    QByteArray m_key;

    void skipWs()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool eat(char c)
    {
        skipWs();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool word(const char *text, qsizetype n)
    {
        if (end - p < n || std::memcmp(p, text, n) != 0)
            return false;
        p += n;
        return true;
    }

    // The elements of the list or object that p opens, up to `close`, each
    // read by `item` with p on its first character.
    template <typename Item> bool each(char close, Item item)
    {
        ++p;
        if (eat(close))
            return true;
        for (;;) {
            skipWs();
            if (p >= end || !item())
                return false;
            if (!eat(','))
                return eat(close);
        }
    }

    // A member's key, p on its quote, and its ':'; p is left on the value.
    bool key(QByteArrayView &key)
    {
        if (*p != '"')
            return false;
        // most keys have no escape: read them in place
        const char *s = p + 1;
        while (s < end && kPlain[quint8(*s)])
            ++s;
        if (s < end && *s == '"') {
            key = QByteArrayView(p + 1, s - p - 1);
            p = s + 1;
        } else {
            m_key.resize(0);
            if (string(&m_key) != Str::Ok)
                return false;
            key = m_key;
        }
        if (!eat(':'))
            return false;
        skipWs();
        return p < end;
    }

    // A string at p (on its opening quote), its text appended to *out; with
    // no `out` only read. A \u escape of a surrogate is left to the caller:
    // UTF-8 cannot hold a lone one.
    Str string(QByteArray *out)
    {
        const char *s = p + 1;
        for (;;) {
            const char *run = s;
            while (s < end && kPlain[quint8(*s)])
                ++s;
            if (out)
                out->append(run, s - run);
            if (s >= end || *s != '\\') {
                if (s >= end || *s != '"') // a control character, or the end
                    return Str::Bad;
                p = s + 1;
                return Str::Ok;
            }
            if (++s >= end)
                return Str::Bad;
            char c = *s++;
            switch (c) {
            case '"':
            case '\\':
            case '/':
                break;
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case 'u': {
                if (end - s < 4)
                    return Str::Bad;
                uint u = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexDigit(s[i]);
                    if (h < 0)
                        return Str::Bad;
                    u = u << 4 | uint(h);
                }
                s += 4;
                if (!out)
                    continue;
                if (u >= 0xD800 && u <= 0xDFFF)
                    return Str::Surrogate;
                appendUtf8(*out, u);
                continue;
            }
            default:
                return Str::Bad;
            }
            if (out)
                out->append(c);
        }
    }

    // A number at p as JSON writes it, within a double's range, read as
    // QJsonDocument reads it: a whole number that fits exactly.
    struct Number
    {
        bool whole = false;
        qint64 integer = 0;
        double real = 0;
    };
    bool number(Number &n)
    {
        const char *s = p;
        bool nonZero = false;
        auto digits = [&] {
            const char *from = s;
            while (s < end && isDigit(*s)) {
                nonZero = nonZero || *s != '0';
                ++s;
            }
            return s > from;
        };
        if (s < end && *s == '-')
            ++s;
        if (s < end && *s == '0')
            ++s;
        else if (s >= end || *s < '1' || *s > '9' || !digits())
            return false;
        n.whole = true;
        if (s < end && *s == '.') {
            ++s;
            n.whole = false;
            if (!digits())
                return false;
        }
        if (s < end && (*s == 'e' || *s == 'E')) {
            ++s;
            n.whole = false;
            if (s < end && (*s == '+' || *s == '-'))
                ++s;
            const bool mantissa = nonZero;
            if (!digits())
                return false;
            nonZero = mantissa;
        }
        if (s >= end || s - p > kNumberLength)
            return false;
        if (n.whole) {
            const auto [at, ec] = std::from_chars(p, s, n.integer);
            if (ec == std::errc() && at == s) {
                p = s;
                return true;
            }
            n.whole = false; // beyond 64 bits: a double, as QJsonDocument reads it
        }
        const auto [at, ec] = std::from_chars(p, s, n.real);
        // out of range, or gone to zero: QJsonDocument calls that no number
        if (ec != std::errc() || at != s || !std::isfinite(n.real) || (n.real == 0 && nonZero))
            return false;
        // and any whole number that 64 bits hold is one, however it is written
        if (std::trunc(n.real) == n.real && n.real >= -0x1p63 && n.real < 0x1p63) {
            n.whole = true;
            n.integer = qint64(n.real);
        }
        p = s;
        return true;
    }

    // any value at p, only read
    bool skipValue(int depth)
    {
        skipWs();
        if (p >= end)
            return false;
        switch (*p) {
        case '"':
            return string(nullptr) == Str::Ok;
        case '{':
            return depth < kDepth && each('}', [&] {
                       QByteArrayView k;
                       return key(k) && skipValue(depth + 1);
                   });
        case '[':
            return depth < kDepth && each(']', [&] { return skipValue(depth + 1); });
        case 't':
            return word("true", 4);
        case 'f':
            return word("false", 5);
        case 'n':
            return word("null", 4);
        default: {
            Number n;
            return number(n);
        }
        }
    }

    bool readRows()
    {
        return each(']', [&] { return *p == '{' && readRow(); });
    }

    bool readRow()
    {
        w.beginRow();
        int at = 0;
        const bool read = each('}', [&] {
            QByteArrayView k;
            if (!key(k))
                return false;
            const int i = w.keyOf(k, at++);
            return !w.hasKey(i) && readValue(i);
        });
        if (!read)
            return false;
        m_rows.append(w.endRow());
        return true;
    }

    bool readValue(int key)
    {
        const char *start = p;
        switch (*p) {
        case '"': {
            const qsizetype mark = w.beginValue();
            const Str s = string(&w.bytes());
            if (s == Str::Ok) {
                w.endValue(key, Text);
                return true;
            }
            if (s == Str::Bad)
                return false;
            // a surrogate escape: kept as written, for QJsonDocument to read
            w.bytes().truncate(mark);
            p = start;
            if (string(nullptr) != Str::Ok)
                return false;
            w.addJson(key, QByteArrayView(start, p - start));
            return true;
        }
        case '{':
        case '[':
            if (!skipValue(1))
                return false;
            w.addJson(key, QByteArrayView(start, p - start));
            return true;
        case 't':
            if (!word("true", 4))
                return false;
            w.addBool(key, true);
            return true;
        case 'f':
            if (!word("false", 5))
                return false;
            w.addBool(key, false);
            return true;
        case 'n':
            if (!word("null", 4))
                return false;
            w.addNull(key);
            return true;
        default: {
            Number n;
            if (!number(n))
                return false;
            if (n.whole)
                w.addInteger(key, n.integer);
            else
                w.addDouble(key, n.real);
            return true;
        }
        }
    }
};

} // namespace

namespace rowdata {

std::optional<Rows> readDataList(QByteArrayView json)
{
    return Reader(json).read();
}

} // namespace rowdata
