#include "view/widget/date_range_picker.h"
#include "config/theme.h"
#include "core/services.h"
#include "view/common/accessible.h"

#include <QPainter>
#include <QTextCharFormat>

DateRangePicker::DateRangePicker(QWidget *parent) : QCalendarWidget(parent)
{
    setGridVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setSelectionMode(QCalendarWidget::SingleSelection);
    setFirstDayOfWeek(Qt::Monday);
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(2100, 12, 31));
    connect(this, &QCalendarWidget::clicked, this, &DateRangePicker::choose);
    connect(this, &QCalendarWidget::activated, this, &DateRangePicker::choose);
    const QDate today = services::today();
    setRange(today, today);
}

void DateRangePicker::bind(DateRangeController *state)
{
    m_state = state;
    const QDate today = services::today();
    if (state && state->start().isValid())
        setRange(state->start(), state->end());
    else
        setRange(today, today);
}

DateSelection DateRangePicker::selection() const
{
    return DateSelection::range(m_start, m_end);
}

void DateRangePicker::setRange(QDate start, QDate end)
{
    m_start = start;
    m_end = end;
    if (start.isValid()) {
        setSelectedDate(start);
        setCurrentPage(start.year(), start.month());
    }
    updateCells();
}

void DateRangePicker::choose(QDate day)
{
    if (!day.isValid())
        return;
    if (!m_start.isValid() || m_end.isValid()) {
        m_start = day;
        m_end = QDate();
    } else if (day < m_start) {
        m_end = m_start;
        m_start = day;
    } else {
        m_end = day;
    }
    updateCells();
    if (m_state)
        m_state->setRange(m_start, m_end);
    // a reader hears the day taken, and the range once it is whole
    const QString format = QStringLiteral("dd/MM/yyyy");
    announce(this,
             (m_end.isValid() ? m_start.toString(format) + QStringLiteral(" - ") + m_end.toString(format)
                              : m_start.toString(format)) +
                 QStringLiteral(" dipilih"));
    emit rangeChanged(selection());
}

void DateRangePicker::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    const bool isEnd = date == m_start || date == m_end;
    const bool inside = m_start.isValid() && m_end.isValid() && date > m_start && date < m_end;
    if (!isEnd && !inside) {
        // the base class would paint its own selection; show only ours
        QRect r = rect;
        painter->save();
        painter->fillRect(r, Qt::white);
        const bool thisMonth = date.month() == monthShown();
        painter->setPen(thisMonth ? palette::text : palette::grey);
        painter->drawText(r, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Qt::white);
    if (inside || (isEnd && m_end.isValid() && m_start != m_end)) {
        // the band that joins the two ends
        QRect band = rect.adjusted(0, 4, 0, -4);
        if (date == m_start)
            band.setLeft(rect.center().x());
        if (date == m_end)
            band.setRight(rect.center().x());
        QColor light = palette::green;
        light.setAlpha(60);
        painter->fillRect(band, light);
    }
    if (isEnd) {
        const int d = qMin(rect.width(), rect.height()) - 6;
        QRect circle(0, 0, d, d);
        circle.moveCenter(rect.center());
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette::green);
        painter->drawEllipse(circle);
        painter->setPen(Qt::white);
    } else {
        painter->setPen(palette::text);
    }
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
