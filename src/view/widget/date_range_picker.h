#pragma once
#include "core/date_range.h"

#include <QCalendarWidget>
#include <QPointer>

// A calendar in range mode: the first click starts a range, the second ends
// it (in either order), a third starts a new one. The chosen days are
// highlighted; every change is reported as a DateSelection.
class DateRangePicker : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit DateRangePicker(QWidget *parent = nullptr);

    // Works on a controller-owned state: shows its range (today as a one-day
    // range when it holds none) and writes every change back into it.
    void bind(DateRangeController *state);

    QDate rangeStart() const { return m_start; }
    QDate rangeEnd() const { return m_end; }
    DateSelection selection() const;
    void setRange(QDate start, QDate end);
    // one click on a day (what the mouse and Enter do)
    void choose(QDate day);

signals:
    void rangeChanged(const DateSelection &selection);

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    QDate m_start;
    QDate m_end;
    QPointer<DateRangeController> m_state;
};
