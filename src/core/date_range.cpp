#include "core/date_range.h"

namespace {
QString rangeLabel(QDate start, QDate end)
{
    return DateRangeFilter::shownDate(start) + QStringLiteral(" - ") + DateRangeFilter::shownDate(end);
}
} // namespace

void DateRangeFilter::setToday(QDate today)
{
    setRange(today, today);
}

void DateRangeFilter::setRange(QDate start, QDate end)
{
    tglawal = sentDate(start);
    tglakhir = sentDate(end);
    label = rangeLabel(start, end);
}

bool DateRangeFilter::applySelection(const DateSelection &selection)
{
    switch (selection.kind) {
    case DateSelection::Kind::None:
        return false;
    case DateSelection::Kind::Range:
        if (selection.start.isValid())
            label = rangeLabel(selection.start, selection.end.isValid() ? selection.end : selection.start);
        if (selection.start.isValid() && selection.end.isValid()) {
            tglawal = sentDate(selection.start);
            tglakhir = sentDate(selection.end);
            rangeValid = true;
        } else {
            rangeValid = false;
        }
        return true;
    case DateSelection::Kind::Single:
    case DateSelection::Kind::Multiple:
        rangeValid = false;
        return true;
    }
    return false;
}
