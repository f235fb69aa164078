#include "view/widget/live_number.h"
#include "config/config.h"
#include "core/row.h"

#include <QLocale>

namespace {
bool significant(QChar c)
{
    return c.isDigit() || c == u',';
}
} // namespace

LiveText liveRupiah(const QString &typed, int cursor)
{
    // the digits and the decimal comma before the cursor stay before it
    int before = 0;
    for (int i = 0; i < qMin(cursor, int(typed.size())); ++i)
        if (significant(typed.at(i)))
            ++before;

    QString whole, fraction;
    bool comma = false;
    for (const QChar c : typed) {
        if (c == u',' && !comma)
            comma = true;
        else if (c.isDigit() && c.unicode() < 128)
            (comma ? fraction : whole) += c;
    }
    const int dropped = whole.size();
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    before -= qMin(before, int(dropped - whole.size()));
    if (whole.isEmpty()) {
        whole = QStringLiteral("0");
        if (!comma)
            before = 1;
    }
    static const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
    QString grouped = id.toString(whole.toLongLong());
    if (grouped.size() < whole.size()) // beyond what a long long holds: leave ungrouped
        grouped = whole;
    LiveText out;
    out.text = QStringLiteral("Rp ") + grouped + (comma ? QStringLiteral(",") + fraction : QString());
    int seen = 0;
    out.cursor = 3;
    for (int i = 3; i < out.text.size() && seen < before; ++i) {
        if (significant(out.text.at(i)))
            ++seen;
        out.cursor = i + 1;
    }
    return out;
}

QString qtyText(double v)
{
    QString s = numberText(v);
    if (!s.contains(u'.'))
        s += QStringLiteral(".0");
    return s;
}
