#pragma once
#include "config/animated_dialog.h"

#include <QDate>
#include <functional>

class QCalendarWidget;

// The single-day picker of the document forms. It reaches back to 1 January
// of the previous year and forward to 1 January 2050, and further when the
// document already carries a date outside that span, so that opening it
// never moves a date the user did not pick.
class DatePickerDialog : public DialogContent
{
    Q_OBJECT
public:
    explicit DatePickerDialog(QDate initial, QWidget *parent = nullptr);

    static QDate firstDay(QDate initial);
    static QDate lastDay(QDate initial);

    QCalendarWidget *calendar() const { return m_calendar; }
    QSize sizeHint() const override { return {380, 360}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QCalendarWidget *m_calendar;
};

// Opens the picker; the callback runs only when a day was chosen.
void pickDate(QWidget *context, QDate initial, std::function<void(QDate)> chosen);
