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

// Whether a stored row holds what a post sent: every key both hold has the
// same value, read as values (a number as a number, "6.5" and 6.50 alike; a
// date as a date, "2026-12-10" and "2026-12-10T00:00:00" alike).
bool holdsSent(const Row &stored, const Form &sent);
