#include "core/money.h"

#include <QVarLengthArray>
#include <algorithm>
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

// a text being written, on the stack for the usual lengths
using Text = QVarLengthArray<char16_t, 48>;

QString toString(const Text &t)
{
    return QString(reinterpret_cast<const QChar *>(t.data()), t.size());
}

void appendPrefix(Text &out, bool negative)
{
    if (negative)
        out.append(u'-');
    out.append(u"Rp ", 3);
}

// "1500000" as "1.500.000" (or "1,500,000")
void appendGrouped(Text &out, QStringView digits, char16_t separator = u'.')
{
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(separator);
        out.append(digits[i].unicode());
    }
}

// the two digits of the sen
void appendSen(Text &out, int sen)
{
    out.append(char16_t(u'0' + sen / 10));
    out.append(char16_t(u'0' + sen % 10));
}

// the decimal digits of v, at most 20
QStringView digitsOf(quint64 v, char16_t (&buf)[20])
{
    qsizetype i = 20;
    do {
        buf[--i] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    return QStringView(buf + i, 20 - i);
}

enum class Form {
    Rupiah, // "-Rp 1.500"
    Plain,  // "-1500"
    Report, // "-1,500"
};

// the sign and the whole rupiah of an amount in one of its forms; gives the sen left over
int appendWhole(Text &out, qint64 sen, Form form)
{
    // the most negative count has no positive twin: unsigned arithmetic
    const quint64 m = sen < 0 ? 0 - quint64(sen) : quint64(sen);
    char16_t buf[20];
    const QStringView whole = digitsOf(m / 100, buf);
    if (form == Form::Rupiah)
        appendPrefix(out, sen < 0);
    else if (sen < 0)
        out.append(u'-');
    if (form == Form::Plain)
        out.append(whole.utf16(), whole.size());
    else
        appendGrouped(out, whole, form == Form::Report ? u',' : u'.');
    return int(m % 100);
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
// digit or comma: "Rp " (after a minus), the whole part grouped (without
// leading zeros, unless they are to be kept), then the comma and the decimals
// as typed.
enum class Zeros { Dropped, Kept };
std::optional<LiveRupiah::Step> regroup(QStringView text, int cursor, Zeros leading)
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
    while (leading == Zeros::Dropped && zeros + 1 < whole.size() && whole[zeros] == u'0')
        ++zeros;
    before -= std::min(before, zeros);
    LiveRupiah::Step s;
    s.readable = true;
    Text out;
    appendPrefix(out, m->sen() < 0);
    const int prefix = int(out.size());
    appendGrouped(out, QStringView(whole).mid(zeros));
    if (comma) {
        out.append(u',');
        out.append(reinterpret_cast<const char16_t *>(fraction.utf16()), fraction.size());
    }
    s.text = toString(out);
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
    if (i < n && t[i] == u',') {
        ++i;
        const qsizetype start = i;
        for (; i < n && isDigit(t[i].unicode()); ++i) {
            dec.digits.append(char(t[i].unicode()));
            --dec.exponent;
        }
        // "15,000" is a thousand grouped the other way, never 15: refused
        if (i == start || i - start > 2)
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

std::optional<Money> Money::rupiahOrPlain(QStringView text, bool *tooLarge)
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
    Text out;
    const int sen = appendWhole(out, m_sen, Form::Rupiah);
    if (sen != 0) {
        out.append(u',');
        appendSen(out, sen);
    }
    return toString(out);
}

QString Money::plainText() const
{
    Text out;
    const int sen = appendWhole(out, m_sen, Form::Plain);
    if (sen != 0) {
        out.append(u'.');
        out.append(char16_t(u'0' + sen / 10));
        if (sen % 10 != 0)
            out.append(char16_t(u'0' + sen % 10));
    }
    return toString(out);
}

QString Money::decimalText() const
{
    QString out = plainText();
    if (m_sen % 100 == 0)
        out += QStringLiteral(".0");
    return out;
}

QString Money::reportText() const
{
    Text out;
    const int sen = appendWhole(out, m_sen, Form::Report);
    out.append(u'.');
    appendSen(out, sen);
    return toString(out);
}

std::optional<Money> Money::times(double quantity) const
{
    if (!std::isfinite(quantity))
        return std::nullopt;
    // the quantity as an exact decimal, digits x 10^exponent
    bool negativeQuantity = quantity < 0;
    quint64 digits = 0;
    qint64 exponent = 0;
    // most quantities have a few decimals: those read without writing the double out
    const qint64 millionths = std::fabs(quantity) < 1e6 ? std::llround(quantity * 1e6) : 0;
    if (std::fabs(quantity) < 1e6 && double(millionths) / 1e6 == quantity) {
        digits = quint64(millionths < 0 ? -millionths : millionths);
        exponent = -6;
    } else {
        Decimal q;
        if (!shortest(quantity, q))
            return std::nullopt;
        // the shortest form has at most 17 significant digits
        for (char c : q.digits)
            digits = digits * 10 + quint64(c - '0');
        exponent = q.exponent;
        negativeQuantity = q.negative;
    }
    const quint64 magnitude = m_sen < 0 ? 0 - quint64(m_sen) : quint64(m_sen);
    // below 2^64 x 10^17, within the 127 bits of the product
    unsigned __int128 p = static_cast<unsigned __int128>(magnitude) * digits;
    if (p == 0)
        return Money();
    if (exponent >= 0) {
        for (qint64 e = 0; e < exponent; ++e) {
            p *= 10;
            if (p > kMaxMagnitude)
                return std::nullopt;
        }
    } else if (exponent < -38) {
        p = 0; // below half a sen
    } else {
        unsigned __int128 d = 1;
        for (qint64 e = 0; e < -exponent; ++e)
            d *= 10;
        unsigned __int128 rest = 0;
        if (p <= std::numeric_limits<quint64>::max() && d <= std::numeric_limits<quint64>::max()) {
            // the usual sizes divide in 64 bits
            rest = quint64(p) % quint64(d);
            p = quint64(p) / quint64(d);
        } else {
            rest = p % d;
            p /= d;
        }
        if (rest >= d - rest) // half away from zero
            ++p;
    }
    if (p > kMaxMagnitude)
        return std::nullopt;
    const bool negative = (m_sen < 0) != negativeQuantity;
    return fromSen(negative ? -qint64(p) : qint64(p));
}

namespace {
// the decimal of a quantity, as times() takes it
bool quantityDecimal(double quantity, Decimal &out)
{
    return std::isfinite(quantity) && shortest(quantity, out);
}

// a x b, digit by digit
Digits product(const Digits &a, const Digits &b)
{
    QVarLengthArray<quint32, 128> acc(a.size() + b.size());
    std::fill(acc.begin(), acc.end(), 0u);
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            acc[i + j + 1] += quint32(a[i] - '0') * quint32(b[j] - '0');
    for (qsizetype k = acc.size() - 1; k > 0; --k) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    Digits out;
    out.reserve(acc.size());
    for (const quint32 d : acc)
        out.append(char('0' + d));
    return out;
}

// the plain decimal of a server's value, as it was sent
std::optional<QString> plainOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.toDouble());
    if (ec != std::errc())
        return std::nullopt;
    return QString::fromLatin1(buf, end - buf);
}
} // namespace

std::optional<Money> Money::times(QStringView plainAmount, double quantity)
{
    Decimal a;
    Decimal q;
    if (!parsePlain(plainAmount.utf16(), plainAmount.size(), a) || !quantityDecimal(quantity, q))
        return std::nullopt;
    Decimal p;
    p.negative = a.negative != q.negative;
    p.digits = product(a.digits, q.digits);
    p.exponent = a.exponent + q.exponent;
    return toMoney(p, false, nullptr);
}

std::optional<QString> Money::finerThanSen(const QJsonValue &value)
{
    const std::optional<QString> text = plainOf(value);
    Decimal dec;
    if (!text || !parsePlain(text->utf16(), text->size(), dec))
        return std::nullopt;
    // exact to the sen when every digit below it is a 0
    if (!scaled(dec.digits, dec.exponent + 2, true, nullptr).has_value()) {
        bool tooLarge = false;
        scaled(dec.digits, dec.exponent + 2, false, &tooLarge);
        if (!tooLarge)
            return text;
    }
    return std::nullopt;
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

namespace {
bool onlyDigits(QStringView t)
{
    for (const QChar c : t)
        if (!isDigit(c.unicode()))
            return false;
    return true;
}
} // namespace

LiveRupiah::Step LiveRupiah::edited(const QString &text, int cursor, int from)
{
    // What the edit changed: the text after the caret stood there before (a
    // key, a paste and a deletion all leave the caret behind what they put in),
    // the text before where it began too, and what is left of the text before
    // keeps its dots' owner.
    const qsizetype oldSize = m_text.size(), newSize = text.size();
    cursor = int(std::clamp<qsizetype>(cursor, 0, newSize));
    qsizetype tail = 0;
    while (tail < oldSize && tail < newSize - cursor &&
           m_text[oldSize - 1 - tail] == text[newSize - 1 - tail])
        ++tail;
    const qsizetype headLimit = std::min(oldSize, newSize) - tail;
    const qsizetype limit = from < 0 ? headLimit : std::min<qsizetype>(from, headLimit);
    qsizetype head = 0;
    while (head < limit && m_text[head] == text[head])
        ++head;
    QList<bool> own(newSize, false);
    for (qsizetype i = 0; i < head; ++i)
        own[i] = m_ownDot[i];
    for (qsizetype i = 0; i < tail; ++i)
        own[newSize - 1 - i] = m_ownDot[oldSize - 1 - i];
    const QStringView put = QStringView(text).mid(head, newSize - tail - head);
    const QStringView taken = QStringView(m_text).mid(head, oldSize - tail - head);

    // only digits typed, pasted or deleted regroup: "Rp 15.000" after a 0 typed
    // into "Rp 1.500", "Rp 5" after a 5 typed behind "Rp 0". A deletion keeps
    // the digits left as they stand, leading zeros too: "Rp 00.000" after the
    // 1 of "Rp 100.000", so that a 2 typed there gives "Rp 200.000".
    std::optional<Step> step;
    if (onlyDigits(put) && (!put.isEmpty() || onlyDigits(taken))) {
        const Zeros zeros = put.isEmpty() ? Zeros::Kept : Zeros::Dropped;
        step = regroup(text, cursor, zeros);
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
                step = regroup(bare, bareCursor, zeros);
        }
    }
    if (step) {
        // a text already in its form keeps the caret where the edit left it
        if (step->text == text)
            step->cursor = cursor;
        shown(step->text);
        return *step;
    }
    m_text = text;
    m_ownDot = std::move(own);
    return {text, cursor, Money::typed(text).has_value()};
}
