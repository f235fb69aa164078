#pragma once
#include "core/money.h"

#include <QObject>

class QLineEdit;
class TextField;

// Keeps a line edit in the live rupiah form while the user types into it
// ("Rp 1", "Rp 15", ... "Rp 15.000"): after digits typed or deleted a text
// that reads is regrouped, the caret staying behind the same digit; any other
// edit, and a text that does not read yet, stays as made (LiveRupiah).
// edited() tells what the field holds after each edit by the user.
class LiveRupiahEdit : public QObject
{
    Q_OBJECT
public:
    explicit LiveRupiahEdit(QLineEdit *edit);

signals:
    void edited(const QString &text);

private:
    QLineEdit *m_edit;
    LiveRupiah m_live;
    int m_from = 0;
};

// Marks a field whose text cannot be read, or takes the mark away.
void markUnreadable(QLineEdit *edit, bool unreadable);

// An amount field bound to a controller's text (as bindText binds it): marked
// while its text is not empty and does not read as an amount; on focus loss
// or Enter a text that reads shows its rupiah form ("150.000" -> "Rp 150.000").
void bindAmount(QLineEdit *edit, TextField *field);
