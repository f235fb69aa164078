#pragma once
#include <QAccessible>
#include <QString>
#include <functional>

class QIcon;
class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader is told of the plain containers that carry meaning: a
// screen (a panel named by its title), a dialog, a banner (an alert). Set
// before the widget is first shown.
void setAccessibleRole(QWidget *w, QAccessible::Role role);

// The label names its field: the field is its buddy, and the field's
// accessible name is the label's text.
void labelField(QLabel *label, QWidget *field);

// A field that a picker fills: a click on it, F4 or Alt+Down on it, and the
// icon's button at its end (reached by Tab, named `name`) open the picker,
// with the focus on the field, so that it comes back there when the picker
// closes.
void pickerField(QLineEdit *edit, const QIcon &icon, const QString &name, std::function<void()> open);

// A form's field under its label, named by it: with `open`, a field that a
// picker fills (as pickerField, its button named by the field's hint or
// label); else the icon (if any) at its end, named by the label.
void formField(QLabel *label, QLineEdit *edit, const QIcon &icon, std::function<void()> open);

// Texts said one after the other, the empty ones left out, joined by ", ".
QString saidTogether(const QStringList &parts);

// What the date filter's button is called: "Tanggal " and the range it shows.
QString dateButtonName(const QString &range);

// A value as a reader hears it: the text, or "kosong" for an empty one.
QString saidValue(const QString &text);

// Says a text as a notification wherever the focus is, as banners are said,
// with nothing shown: an invisible child of host, shown anew for each text.
void announce(QWidget *host, const QString &text);
