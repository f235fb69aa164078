#pragma once
#include "core/rest.h"

#include <QHash>
#include <QStringList>

// The server calls every master-data kind shares (accounts, customers,
// suppliers, materials, goods); a kind differs only in endpoints and keys.
namespace master {

// What a flat numbered record (a transaction kept in a paged register) is
// sent with beyond its typed texts: a number proposed as documents are, from
// this month's rows of a table, a date, a flag, the period and the user.
struct Numbering
{
    QString prefix; // prefix + today as "yyMM" + infix + (count + 1)
    QString infix;
    QString countTable; // the table whose rows of this month are counted
    QString flag;       // sent under FLAG
    QString numberKey = QStringLiteral("NO_BUKTI");
    QString dateKey = QStringLiteral("TGL"); // the date, "yyyy-MM-dd"
};

struct Endpoints
{
    QString search;
    QString all;
    QString page;
    QString count;
    QString insert;
    QString update;
    QString remove;
    // the record keys, in the order the insert sends them
    QStringList keys;
    // a flat numbered record's number and fixed values (no prefix: a master record)
    Numbering numbering;
    bool numbered() const { return !numbering.prefix.isEmpty(); }
};

// Values by key; the insert ignores NO_ID, the update sends it first.
using RecordMap = QHash<QString, QString>;

// a one-key form: cari = text
Form cariForm(const QString &cari);
Form pageForm(const QString &cari, int offset, int limit);
Form recordForm(const Endpoints &kind, const RecordMap &map, bool withId);

QCoro::Task<Rows> search(const Endpoints &kind, QString cari);
QCoro::Task<Rows> all(const Endpoints &kind, QString cari);
QCoro::Task<Rows> page(const Endpoints &kind, QString cari, int offset, int limit);
QCoro::Task<Rows> count(const Endpoints &kind, QString cari);
// true only for a 2xx reply
QCoro::Task<bool> insert(const Endpoints &kind, RecordMap map);
QCoro::Task<bool> update(const Endpoints &kind, RecordMap map);
// the insert (isNew) or the update as a write: completes only on 2xx, throws
// RestError otherwise, whose outcome tells whether it may have been done
QCoro::Task<void> store(const Endpoints &kind, RecordMap map, bool isNew);
// completes only on 2xx, throws RestError otherwise
QCoro::Task<void> remove(const Endpoints &kind, QString id);

// the rows of a numbered kind's counted table dated in the month ("yyyy-MM"); throws DbError
QCoro::Task<int> countMonth(const Endpoints &kind, QString month);

// the number in the first row's COUNT(*) (a number or its text); 0 when unreadable or negative
int countValue(const Rows &countRows);
} // namespace master
