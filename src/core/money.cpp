#include "core/money.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr qint64 kMaxSen = std::numeric_limits<qint64>::max();
constexpr quint64 kMaxMagnitude = quint64(kMaxSen);

using Digits = QVarLengthArray<char, 64>;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// A decimal number as its digits and a power of ten: value = digits x 10^exponent.
struct Decimal
{
    bool negative = false;
    Digits digits;
    qint64 exponent = 0;
};

// digits x 10^shift rounded to a whole number, half away from zero; exact:
// refused when that would drop a digit other than 0. None past 64 bits.
std::optional<qint64> scaled(const Digits &d, qint64 shift, bool exact, bool *tooLarge)
{
    qsizetype first = 0;
    while (first < d.size() && d[first] == '0')
        ++first;
    const qint64 n = d.size() - first;
    if (n == 0)
        return 0;
    const qint64 keep = n + shift; // digits of the whole result
    if (keep > 19) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    // at most 19 digits, and one more for the rounding: within 64 unsigned bits
    quint64 v = 0;
    for (qint64 i = 0; i < std::min(keep, n); ++i)
        v = v * 10 + quint64(d[first + i] - '0');
    for (qint64 i = n; i < keep; ++i)
        v *= 10;
    if (keep < n) {
        const qint64 from = std::max<qint64>(keep, 0);
        if (exact) {
            for (qint64 i = from; i < n; ++i)
                if (d[first + i] != '0')
                    return std::nullopt;
        }
        // the first digit dropped decides; a result below a tenth of its unit rounds to 0
        if (keep >= 0 && d[first + keep] >= '5')
            ++v;
    }
    if (v > kMaxMagnitude) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return qint64(v);
}

std::optional<Money> toMoney(const Decimal &dec, bool exact, bool *tooLarge)
{
    const std::optional<qint64> sen = scaled(dec.digits, dec.exponent + 2, exact, tooLarge);
    if (!sen)
        return std::nullopt;
    return Money::fromSen(dec.negative ? -*sen : *sen);
}

// A plain decimal: an optional sign, digits with an optional "." and
// fraction, an optional exponent, blanks around.
template <typename Char> bool parsePlain(const Char *p, qsizetype n, Decimal &out)
{
    qsizetype i = 0;
    while (i < n && QChar(char16_t(p[i])).isSpace())
        ++i;
    while (n > i && QChar(char16_t(p[n - 1])).isSpace())
        --n;
    if (i < n && (p[i] == '+' || p[i] == '-'))
        out.negative = p[i++] == '-';
    qint64 fraction = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = char16_t(p[i]);
        if (isDigit(c)) {
            out.digits.append(char(c));
            if (point)
                ++fraction;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (out.digits.isEmpty())
        return false;
    qint64 exponent = 0;
    if (i < n && (p[i] == 'e' || p[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (p[i] == '+' || p[i] == '-'))
            negative = p[i++] == '-';
        if (i == n)
            return false;
        for (; i < n && isDigit(char16_t(p[i])); ++i) {
            // far past what 64 bits of sen can hold, either way
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (p[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    out.exponent = exponent - fraction;
    return i == n;
}

// the shortest decimal form of a finite double
bool shortest(double v, Decimal &out)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() && parsePlain(buf, end - buf, out);
}

// "1500000" as "1.500.000"
void appendGrouped(QString &out, QStringView digits)
{
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
}

QString rupiahPrefix(bool negative)
{
    return negative ? QStringLiteral("-Rp ") : QStringLiteral("Rp ");
}

// the magnitude as whole rupiah and the sen left over
std::pair<quint64, int> parts(qint64 sen)
{
    // the most negative count has no positive twin: unsigned arithmetic
    const quint64 m = sen < 0 ? 0 - quint64(sen) : quint64(sen);
    return {m / 100, int(m % 100)};
}

bool containsRp(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if ((text[i].unicode() | 0x20) == u'r' && (text[i + 1].unicode() | 0x20) == u'p')
            return true;
    return false;
}

bool significant(QChar c)
{
    return isDigit(c.unicode()) || c == u',';
}

// The regrouped form of a typed text that reads, the caret behind the same
// digit or comma: "Rp " (after a minus), the whole part grouped without
// leading zeros, then the comma and the decimals as typed.
std::optional<LiveRupiah::Step> regroup(QStringView text, int cursor)
{
    const std::optional<Money> m = Money::typed(text);
    if (!m)
        return std::nullopt;
    QString whole, fraction;
    bool comma = false;
    int before = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i < cursor && significant(c))
            ++before;
        if (c == u',')
            comma = true;
        else if (isDigit(c.unicode()))
            (comma ? fraction : whole) += c;
    }
    int zeros = 0;
    while (zeros + 1 < whole.size() && whole[zeros] == u'0')
        ++zeros;
    before -= std::min(before, zeros);
    LiveRupiah::Step s;
    s.readable = true;
    s.text = rupiahPrefix(m->sen() < 0);
    const int prefix = int(s.text.size());
    appendGrouped(s.text, QStringView(whole).mid(zeros));
    if (comma) {
        s.text += u',';
        s.text += fraction;
    }
    s.cursor = prefix;
    for (int i = prefix, seen = 0; i < s.text.size() && seen < before; ++i) {
        if (significant(s.text[i]))
            ++seen;
        s.cursor = i + 1;
    }
    return s;
}
} // namespace

std::optional<Money> Money::typed(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto blanks = [&] {
        while (i < n && t[i].isSpace())
            ++i;
    };
    bool negative = false;
    const auto minus = [&] {
        if (!negative && i < n && t[i] == u'-') {
            negative = true;
            ++i;
            blanks();
        }
    };
    blanks();
    minus();
    if (i + 1 < n && (t[i].unicode() | 0x20) == u'r' && (t[i + 1].unicode() | 0x20) == u'p') {
        i += 2;
        blanks();
        minus();
    }
    Decimal dec;
    dec.negative = negative;
    // the whole part: ungrouped, or groups of three after a first one of one to three
    int run = 0;
    bool grouped = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (isDigit(c)) {
            dec.digits.append(char(c));
            ++run;
        } else if (c == u'.') {
            if (grouped ? run != 3 : run < 1 || run > 3)
                return std::nullopt;
            grouped = true;
            run = 0;
        } else {
            break;
        }
    }
    if (dec.digits.isEmpty() || (grouped && run != 3))
        return std::nullopt;
    // "0.500" is no grouped amount
    if (grouped && dec.digits[0] == '0')
        return std::nullopt;
    if (i < n && t[i] == u',') {
        ++i;
        const qsizetype start = i;
        for (; i < n && isDigit(t[i].unicode()); ++i) {
            dec.digits.append(char(t[i].unicode()));
            --dec.exponent;
        }
        if (i == start)
            return std::nullopt;
    }
    blanks();
    if (i != n)
        return std::nullopt;
    return toMoney(dec, true, nullptr);
}

std::optional<Money> Money::plain(QStringView text, bool *tooLarge)
{
    Decimal dec;
    if (!parsePlain(text.utf16(), text.size(), dec))
        return std::nullopt;
    return toMoney(dec, false, tooLarge);
}

std::optional<Money> Money::read(QStringView text, bool *tooLarge)
{
    return containsRp(text) ? typed(text) : plain(text, tooLarge);
}

std::optional<Money> Money::fromJson(const QJsonValue &value)
{
    if (value.isDouble())
        return fromDouble(value.toDouble());
    if (value.isString())
        return plain(value.toString());
    return std::nullopt;
}

std::optional<Money> Money::fromDouble(double value)
{
    Decimal dec;
    if (!std::isfinite(value) || !shortest(value, dec))
        return std::nullopt;
    return toMoney(dec, false, nullptr);
}

QString Money::rupiah() const
{
    const auto [whole, sen] = parts(m_sen);
    QString out = rupiahPrefix(m_sen < 0);
    appendGrouped(out, QString::number(whole));
    if (sen != 0) {
        out += u',';
        out += QChar(char16_t(u'0' + sen / 10));
        out += QChar(char16_t(u'0' + sen % 10));
    }
    return out;
}

QString Money::plainText() const
{
    const auto [whole, sen] = parts(m_sen);
    QString out = m_sen < 0 ? QStringLiteral("-") : QString();
    out += QString::number(whole);
    if (sen != 0) {
        out += u'.';
        out += QChar(char16_t(u'0' + sen / 10));
        if (sen % 10 != 0)
            out += QChar(char16_t(u'0' + sen % 10));
    }
    return out;
}

QString Money::decimalText() const
{
    QString out = plainText();
    if (m_sen % 100 == 0)
        out += QStringLiteral(".0");
    return out;
}

std::optional<Money> Money::plus(Money other) const
{
    qint64 sum = 0;
    if (__builtin_add_overflow(m_sen, other.m_sen, &sum))
        return std::nullopt;
    return fromSen(sum);
}

std::optional<Money> Money::times(double quantity) const
{
    Decimal q;
    if (!std::isfinite(quantity) || !shortest(quantity, q))
        return std::nullopt;
    // the shortest form has at most 17 significant digits
    quint64 digits = 0;
    for (char c : q.digits)
        digits = digits * 10 + quint64(c - '0');
    const quint64 magnitude = m_sen < 0 ? 0 - quint64(m_sen) : quint64(m_sen);
    // below 2^64 x 10^17, within the 127 bits of the product
    unsigned __int128 p = static_cast<unsigned __int128>(magnitude) * digits;
    if (p == 0)
        return Money();
    if (q.exponent >= 0) {
        for (qint64 e = 0; e < q.exponent; ++e) {
            p *= 10;
            if (p > kMaxMagnitude)
                return std::nullopt;
        }
    } else if (q.exponent < -38) {
        p = 0; // below half a sen
    } else {
        unsigned __int128 d = 1;
        for (qint64 e = 0; e < -q.exponent; ++e)
            d *= 10;
        const unsigned __int128 rest = p % d;
        p /= d;
        if (rest >= d - rest) // half away from zero
            ++p;
    }
    if (p > kMaxMagnitude)
        return std::nullopt;
    const bool negative = (m_sen < 0) != q.negative;
    return fromSen(negative ? -qint64(p) : qint64(p));
}

void LiveRupiah::shown(const QString &text)
{
    m_text = text;
    // the dots of a text that reads are its grouping, which the form keeps in order
    const bool reads = Money::typed(text).has_value();
    m_ownDot.fill(false, text.size());
    for (qsizetype i = 0; reads && i < text.size(); ++i)
        m_ownDot[i] = text[i] == u'.';
}

LiveRupiah::Step LiveRupiah::edited(const QString &text, int cursor)
{
    // what the edit left of the text before keeps its dots' owner; what it put in was typed
    const qsizetype oldSize = m_text.size(), newSize = text.size();
    qsizetype head = 0;
    while (head < oldSize && head < newSize && m_text[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < oldSize - head && tail < newSize - head &&
           m_text[oldSize - 1 - tail] == text[newSize - 1 - tail])
        ++tail;
    QList<bool> own(newSize, false);
    for (qsizetype i = 0; i < head; ++i)
        own[i] = m_ownDot[i];
    for (qsizetype i = 0; i < tail; ++i)
        own[newSize - 1 - i] = m_ownDot[oldSize - 1 - i];

    std::optional<Step> step = regroup(text, cursor);
    if (!step) {
        // the text as the user wrote it: without the dots the form put in
        QString bare;
        int bareCursor = cursor;
        for (qsizetype i = 0; i < newSize; ++i) {
            if (own[i] && text[i] == u'.') {
                if (i < cursor)
                    --bareCursor;
                continue;
            }
            bare += text[i];
        }
        if (bare.size() != newSize)
            step = regroup(bare, bareCursor);
    }
    if (step) {
        shown(step->text);
        return *step;
    }
    m_text = text;
    m_ownDot = std::move(own);
    return {text, cursor, false};
}
