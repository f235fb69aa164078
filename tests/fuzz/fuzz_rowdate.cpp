// The date readers of rows over arbitrary texts: the forms the server sends
// give their date (a zoned time in local time first); any other text gives
// none, or the date it starts with, moved by a zone by one day at most.
//
// Input: the text of the date column (UTF-8).
#include "fuzz.h"
#include "model/document_kind.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <cstdlib>

namespace {

struct DateReader
{
    const char *name;
    QDate (*read)(const QJsonValue &);
};

// Every reader of a row's date value. A new reader joins with one line.
const DateReader kReaders[] = {
    {"rowDate", &document::rowDate},
};

// the date the text starts with, invalid when it starts with none (the ISO
// reader takes any character between the parts)
QDate leadingDate(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{4}).([0-9]{2}).([0-9]{2})"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// The date of the forms the server sends, worked out apart from the reader:
// "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss[.zzz]" and "yyyy-MM-ddTHH:mm:ss[.zzz][Z|+hh:mm]",
// a zoned time in local time first. Invalid for any other text.
QDate serverDate(const QString &t)
{
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:( "
                       "|T)([0-9]{2}):([0-9]{2}):([0-9]{2})(\\.[0-9]{3})?(Z|[+-][0-9]{2}:[0-9]{2})?)?$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid() || m.capturedLength(4) == 0)
        return date;
    const QTime time(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
    const QString zone = m.captured(9);
    if (!time.isValid() || (m.captured(4) == QLatin1String(" ") && !zone.isEmpty()))
        return {};
    if (zone.isEmpty())
        return date;
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        // no zone lies more than 14 hours from UTC
        const int h = zone.mid(1, 2).toInt(), min = zone.mid(4, 2).toInt();
        if (min > 59 || h * 3600 + min * 60 > 14 * 3600)
            return {};
        offset = (zone.startsWith(u'-') ? -1 : 1) * (h * 3600 + min * 60);
    }
    return QDateTime(date, time, Qt::UTC).addSecs(-offset).toLocalTime().date();
}

void checkText(const DateReader &r, const QString &text)
{
    const QDate d = r.read(QJsonValue(text));
    const QString t = text.trimmed();
    const QString what = QString::fromLatin1(r.name) + QStringLiteral(" of ") + fuzz::show(text) +
                         QStringLiteral(" gives ") +
                         (d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("no date"));
    const QDate expected = serverDate(t);
    if (expected.isValid())
        fuzz::check(d == expected, what + QStringLiteral(", not ") + expected.toString(Qt::ISODate));
    if (!d.isValid())
        return;
    const QDate lead = leadingDate(t);
    fuzz::check(lead.isValid() && std::abs(lead.daysTo(d)) <= 1, what);
    if (t.size() == 10)
        fuzz::check(d == lead, what);
}

} // namespace

void run(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    for (const DateReader &r : kReaders) {
        checkText(r, text);
        // a value that is no text is no date
        bool isNumber = false;
        const double n = text.toDouble(&isNumber);
        for (const QJsonValue &v :
             {QJsonValue(isNumber && std::isfinite(n) ? n : 20261215.0), QJsonValue(true),
              QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray{text})})
            fuzz::check(!r.read(v).isValid(),
                        QString::fromLatin1(r.name) + QStringLiteral(" reads a date from ") + fuzz::show(v));
    }
}
