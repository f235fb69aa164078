#include "core/date_range.h"

namespace {
QString listDate(QDate d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}
QString labelDate(QDate d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

void ListRange::setToday(QDate today)
{
    tglawal = tglakhir = listDate(today);
    label = labelDate(today) + QStringLiteral(" - ") + labelDate(today);
}

bool ListRange::apply(const DateSelection &selection)
{
    switch (selection.kind) {
    case DateSelection::Kind::None:
        return false;
    case DateSelection::Kind::Range:
        if (selection.start.isValid()) {
            const QDate end = selection.end.isValid() ? selection.end : selection.start;
            label = labelDate(selection.start) + QStringLiteral(" - ") + labelDate(end);
        }
        complete = selection.start.isValid() && selection.end.isValid();
        if (complete) {
            tglawal = listDate(selection.start);
            tglakhir = listDate(selection.end);
        }
        return true;
    default:
        complete = false;
        return true;
    }
}
