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
