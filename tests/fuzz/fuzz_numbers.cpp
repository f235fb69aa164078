// The number readers over arbitrary texts: a reader either refuses or gives a
// finite number whose text, formatted back, it reads again as the same number;
// the readers of plain decimal texts agree; a rupiah text is grouped by
// threes; the field check passes no text outside its characters.
//
// Input: the typed or received text (UTF-8).
#include "config/config.h"
#include "core/row.h"
#include "fuzz.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

struct NumberReader
{
    const char *name;
    std::optional<double> (*read)(const QString &); // nullopt: refused
    QString (*format)(double);                      // the text it is shown or sent as
    double unit;                                    // the format's precision; 0: exact
};

std::optional<double> rupiah(const QString &t)
{
    return config::convert_rupiah(t);
}
QString rupiahText(double v)
{
    return config::format_rupiah(numberText(v));
}

// Every reader of a number text with its format. A new reader joins with one line.
const NumberReader kReaders[] = {
    {"parseNumber", &parseNumber, &formatQty, 0},
    {"convert_rupiah (plain)", &rupiah, &numberText, 0},
    {"convert_rupiah (rupiah)", &rupiah, &rupiahText, 0.005},
    {"parseMoney (plain)", &parseMoney, &numberText, 0},
    {"parseMoney (rupiah)", &parseMoney, &rupiahText, 0.005},
};

QString shown(const QString &t)
{
    return fuzz::show(QJsonValue(t));
}

void checkReader(const NumberReader &r, const QString &text)
{
    const std::optional<double> v = r.read(text);
    if (!v)
        return;
    const QString what = QString::fromLatin1(r.name) + QStringLiteral(" of ") + shown(text);
    fuzz::check(std::isfinite(*v), what + QStringLiteral(" is not finite"));
    const QString formatted = r.format(*v);
    const std::optional<double> back = r.read(formatted);
    fuzz::check(back.has_value(), what + QStringLiteral(" formats to ") + shown(formatted) +
                                      QStringLiteral(", which it refuses"));
    const double slack = r.unit == 0 ? 0 : r.unit * (1 + 1e-9) + std::fabs(*v) * 1e-15;
    fuzz::check(std::fabs(*back - *v) <= slack,
                what + QStringLiteral(" = %1 formats to ").arg(numberText(*v)) + shown(formatted) +
                    QStringLiteral(", read again as %1").arg(numberText(*back)));
    fuzz::check(r.format(*back) == formatted, what + QStringLiteral(" formats differently the second time"));
}

// a text of digits, points and signs only (blanks around it): both readers of
// plain decimal text read it alike
void checkAgreement(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[ \\t]*[0-9.+\\-]+[ \\t]*$"));
    if (!plain.match(text).hasMatch())
        return;
    const std::optional<double> strict = parseNumber(text);
    const double money = config::convert_rupiah(text);
    const QString what = shown(text) + QStringLiteral(" reads as %1 by parseNumber and %2 by convert_rupiah")
                                           .arg(strict ? numberText(*strict) : QStringLiteral("nothing"))
                                           .arg(numberText(money));
    fuzz::check(strict ? money == *strict : money == 0, what);
}

// a rupiah text is read only when its grouping dots stand every three digits
void checkGrouping(const QString &text)
{
    const qsizetype rp = text.indexOf(QLatin1String("rp"), 0, Qt::CaseInsensitive);
    if (rp < 0 || config::convert_rupiah(text) == 0)
        return;
    QString whole = text.mid(rp + 2);
    whole = whole.left(whole.indexOf(u','));
    static const QRegularExpression other(QStringLiteral("[^0-9.]"));
    whole.remove(other);
    const QStringList groups = whole.split(u'.');
    bool ok = groups.size() == 1 || (groups[0].size() >= 1 && groups[0].size() <= 3);
    for (qsizetype i = 1; i < groups.size(); ++i)
        ok = ok && groups[i].size() == 3;
    fuzz::check(ok, QStringLiteral("convert_rupiah reads ") + shown(text) +
                        QStringLiteral(" as %1").arg(numberText(config::convert_rupiah(text))));
}

void checkValidate(const QString &text)
{
    const QString message = config::validateDouble(text);
    const QString what = QStringLiteral("validateDouble of ") + shown(text);
    fuzz::check(message.isEmpty() || message == QLatin1String("Format angka tidak valid"),
                what + QStringLiteral(" says ") + message);
    if (!message.isEmpty())
        return;
    static const QRegularExpression allowed(QStringLiteral("^[0-9./\\\\]{0,50}$"));
    fuzz::check(allowed.match(text).hasMatch(), what + QStringLiteral(" passes"));
    // what it passes as a decimal number, the readers read as that number
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (decimal.match(text).hasMatch()) {
        const std::optional<double> v = parseNumber(text);
        fuzz::check(v && std::isfinite(*v) && config::convert_rupiah(text) == *v,
                    what + QStringLiteral(" passes but does not read as one number"));
    }
}

} // namespace

void run(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    for (const NumberReader &r : kReaders)
        checkReader(r, text);
    checkAgreement(text);
    checkGrouping(text);
    checkValidate(text);
    // formatting money never fails on what the readers give
    (void)config::format_rupiah(text);
}
