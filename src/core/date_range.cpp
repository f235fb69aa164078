#include "core/date_range.h"

namespace {
QDate sentDay(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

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

void ShownRange::took(DateRangeFilter &filter, const QString &from, const QString &to)
{
    m_from = from;
    m_to = to;
    const QDate start = sentDay(from);
    const QDate end = sentDay(to);
    if (filter.label == DateRangeFilter().label && start.isValid() && end.isValid())
        filter.label = rangeLabel(start, end);
}

void ShownRange::restore(DateRangeFilter &filter, DateRangeController &picker, const QString &askedFrom,
                         const QString &askedTo) const
{
    const QDate start = sentDay(m_from);
    const QDate end = sentDay(m_to);
    if (start.isValid() && end.isValid()) {
        filter.setRange(start, end);
        picker.setRange(start, end);
    } else {
        filter.label = DateRangeFilter().label;
        filter.tglawal = askedFrom;
        filter.tglakhir = askedTo;
        picker.setRange(sentDay(askedFrom), sentDay(askedTo));
    }
    filter.rangeValid = true;
}
