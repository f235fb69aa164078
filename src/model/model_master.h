#pragma once
#include "core/rest.h"

#include <QHash>
#include <QStringList>

// The server calls every master-data kind shares (accounts, customers,
// suppliers, materials, goods); a kind differs only in endpoints and keys.
namespace master {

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
// completes only on 2xx, throws RestError otherwise
QCoro::Task<void> remove(const Endpoints &kind, QString id);

// the number in the first row's COUNT(*) (a number or its text); 0 when unreadable or negative
int countValue(const Rows &countRows);
}
