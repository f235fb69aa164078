#include "config/config.h"
#include "core/row.h"

#include <QLocale>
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
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c.isDigit()) {
            digits += c;
        } else if (c == u'.' && !seenComma) {
            continue;
        } else if (c == u',' && !seenComma) {
            seenComma = true;
            digits += u'.';
        } else {
            return false;
        }
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = negative ? -v : v;
    return true;
}
}

double config::convert_rupiah(const QString &text)
{
    if (text.contains(QLatin1String("rp"), Qt::CaseInsensitive)) {
        double v = 0;
        return readRupiah(text, v) ? v : 0.0;
    }
    QString t = text;
    if (t.endsWith(QLatin1String(".0")))
        t.remove(QLatin1String(".0"));
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0;
    return v;
}

QString config::format_rupiah(const QString &text)
{
    if (text.isNull())
        return QString();
    const double v = convert_rupiah(text);
    QString s = idLocale().toString(std::fabs(v), 'f', 2);
    if (s.endsWith(QLatin1String(",00")))
        s.chop(3);
    const bool negative = v < 0 && s != QLatin1String("0");
    return negative ? QStringLiteral("-Rp ") + s : QStringLiteral("Rp ") + s;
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

QString formatQty(double v) { return numberText(v); }
