#include "config/config.h"
#include "core/row.h"

#include <QLocale>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace {
const QLocale &idLocale()
{
    static const QLocale l(QLocale::Indonesian, QLocale::Indonesia);
    return l;
}

// the reverse of the rupiah format: "Rp 1.500,50", "-Rp 1.500"
bool readRupiah(QString t, double &out)
{
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(u'-')) {
        negative = true;
        t = t.mid(1).trimmed();
    }
    if (!t.startsWith(QLatin1String("Rp"), Qt::CaseInsensitive))
        return false;
    t = t.mid(2).trimmed();
    if (t.startsWith(u'-')) {
        negative = !negative;
        t = t.mid(1);
    }
    if (t.isEmpty())
        return false;
    // grouping dots must be followed by exactly three digits
    QString digits;
    digits.reserve(t.size());
    int i = 0;
    const int n = t.size();
    bool seenComma = false;
    bool grouped = false;
    int run = 0; // digits since the last grouping dot
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c.isDigit()) {
            digits += c;
            ++run;
        } else if (c == u'.' && !seenComma) {
            if (grouped ? run != 3 : run < 1 || run > 3)
                return false;
            grouped = true;
            run = 0;
        } else if (c == u',' && !seenComma) {
            if (grouped && run != 3)
                return false;
            seenComma = true;
            digits += u'.';
        } else {
            return false;
        }
    }
    if (grouped && !seenComma && run != 3)
        return false;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = negative ? -v : v;
    return true;
}
} // namespace

// A plain decimal text ("-12.5", " 1e3 ") read exactly; false when unreadable.
static bool readPlain(QStringView t, double &out)
{
    t = t.trimmed();
    if (t.startsWith(u'+')) {
        t = t.mid(1);
        if (t.startsWith(u'-')) // "+-2" is no number
            return false;
    }
    if (t.isEmpty())
        return false;
    // any length: the plain form of a large amount has over 300 digits
    QVarLengthArray<char, 128> buf(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c > 127)
            return false;
        buf[i] = char(c);
    }
    const char *end = buf.data() + t.size();
    const auto [ptr, ec] = std::from_chars(buf.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

static bool containsRp(const QString &text)
{
    const char16_t *d = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0, n = text.size(); i + 1 < n; ++i)
        if ((d[i] | 0x20) == u'r' && (d[i + 1] | 0x20) == u'p')
            return true;
    return false;
}

double config::convert_rupiah(const QString &text)
{
    if (containsRp(text)) {
        double v = 0;
        return readRupiah(text, v) ? v : 0.0;
    }
    // "15000.0" reads as it stands; taking ".0" out first read "50.5000.0" as 50.5
    double v = 0;
    return readPlain(text, v) ? v : 0.0;
}

QString config::format_rupiah(const QString &text)
{
    if (text.isNull())
        return QString();
    const double v = convert_rupiah(text);
    // exact two-decimal rounding, then id_ID grouping by hand (the hot path of every list)
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        QString s = idLocale().toString(std::fabs(v), 'f', 2);
        if (s.endsWith(QLatin1String(",00")))
            s.chop(3);
        return (v < 0 ? QStringLiteral("-Rp ") : QStringLiteral("Rp ")) + s;
    }
    const qsizetype len = end - buf;
    const qsizetype intLen = len - 3; // "digits.cc"
    const bool cents = !(buf[len - 2] == '0' && buf[len - 1] == '0');
    const bool zero = intLen == 1 && buf[0] == '0' && !cents;
    const bool negative = v < 0 && !zero;
    char16_t o[600];
    qsizetype n = 0;
    if (negative)
        o[n++] = u'-';
    o[n++] = u'R';
    o[n++] = u'p';
    o[n++] = u' ';
    for (qsizetype i = 0; i < intLen; ++i) {
        if (i > 0 && (intLen - i) % 3 == 0)
            o[n++] = u'.';
        o[n++] = char16_t(buf[i]);
    }
    if (cents) {
        o[n++] = u',';
        o[n++] = char16_t(buf[len - 2]);
        o[n++] = char16_t(buf[len - 1]);
    }
    return QString(reinterpret_cast<const QChar *>(o), n);
}

QString config::validateDouble(const QString &text)
{
    if (text.size() > 50)
        return QStringLiteral("Format angka tidak valid");
    for (const QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'/' && c != u'\\')
            return QStringLiteral("Format angka tidak valid");
    }
    return QString();
}

std::optional<double> parseNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.count(u',') == 1 && !t.contains(u'.'))
        t.replace(u',', u'.');
    for (const QChar c : t) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parseMoney(const QString &text)
{
    if (containsRp(text)) {
        double v = 0;
        if (readRupiah(text, v))
            return v;
        return std::nullopt;
    }
    return parseNumber(text);
}

QString formatQty(double v)
{
    return numberText(v);
}
