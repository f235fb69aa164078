#include "view/widget/date_picker.h"
#include "core/services.h"
#include "view/common/accessible.h"

#include "view/widget/cells.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QDate DatePickerDialog::firstDay(QDate initial)
{
    const QDate first(services::today().year() - 1, 1, 1);
    return initial.isValid() && initial < first ? initial : first;
}

QDate DatePickerDialog::lastDay(QDate initial)
{
    const QDate last(2050, 1, 1);
    return initial.isValid() && initial > last ? initial : last;
}

DatePickerDialog::DatePickerDialog(QDate initial, QWidget *parent) : DialogContent(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setMinimumDate(firstDay(initial));
    m_calendar->setMaximumDate(lastDay(initial));
    m_calendar->setSelectedDate(initial.isValid() ? initial : services::today());
    layout->addWidget(m_calendar, 1);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("Batal"), this);
    cancel->setProperty("flat", true);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { done(); });
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(QStringLiteral("Tanggal"));
    setEscapeButton(cancel);
    setFirstFocus(m_calendar);
    connect(ok, &QPushButton::clicked, this, [this] { done(m_calendar->selectedDate()); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate d) { done(d); });
}

void DatePickerDialog::paintEvent(QPaintEvent *)
{
    paintPanel(this);
}

void pickDate(QWidget *context, QDate initial, std::function<void(QDate)> chosen)
{
    showAnimatedDialog_withCallBack(
        context, new DatePickerDialog(initial),
        [chosen = std::move(chosen)](const QVariant &v) {
            const QDate d = v.toDate();
            if (d.isValid() && chosen)
                chosen(d);
        },
        false);
}
