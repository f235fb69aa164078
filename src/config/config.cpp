#include "config/config.h"
#include "core/money.h"
#include "core/row.h"

#include <cmath>

double config::convert_rupiah(const QString &text)
{
    const std::optional<Money> m = Money::rupiahOrPlain(text);
    return m ? m->toDouble() : 0.0;
}

QString config::format_rupiah(const QString &text)
{
    if (text.isNull())
        return QString();
    bool tooLarge = false;
    const std::optional<Money> m = Money::rupiahOrPlain(text, &tooLarge);
    // a number past what an amount holds cannot be written; any other text reads as 0
    if (tooLarge)
        return QString();
    return m.value_or(Money()).rupiah();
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

QString formatQty(double v)
{
    return numberText(v);
}
