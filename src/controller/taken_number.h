#pragma once
#include "core/row.h"

#include <QCoroTask>
#include <QString>

// "<label> '<number>' sudah ada" under "Peringatan !": a number (of a
// document, a record, an account) that is taken already.
void tellTaken(const QString &label, const QString &number);

// Whether a number is taken, from the rows a lookup found for it: a row whose
// column holds exactly the number (with no column, any row: the lookup itself
// matches exactly). A taken number is told (tellTaken) and gives true; a
// failed lookup throws.
QCoro::Task<bool> refuseTakenNumber(QCoro::Task<Rows> lookup, QString number, QString label,
                                    QString column = QString());

// How what a post sent is read against the stored row it may have made.
struct SentShape
{
    enum class As {
        Text,   // trimmed: a server may drop the spaces around a text
        Amount, // to the sen: "6.5", 6.50 and "6.500" alike; "6.125" as 6.12 or 6.13
        Date,   // by the day: "2026-12-10" and "2026-12-09T17:00:00.000Z" (at +7) alike
    };
    struct Key
    {
        QString key;    // the form key
        QString column; // the stored column it fills
        As as = As::Text;
    };
    // each key the post sends (one it does not name fills the column of its
    // own name, as a text)
    QList<Key> keys;
    // keys of which at least one of each group must have been compared (the
    // row holding its column): a row that holds none of them proves nothing
    QList<QStringList> required;
};

// Whether a stored row holds what a post sent: every sent key whose column
// the row holds has the same value (read as the shape says), and of each
// required group at least one key was compared. Nothing compared is never
// "the same".
bool holdsSent(const Row &stored, const Form &sent, const SentShape &shape);
