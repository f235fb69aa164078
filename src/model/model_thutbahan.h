#pragma once
#include "model/model_master.h"

// The server calls of the payable transactions: flat records, one per
// payable of a purchase, kept in a paged register and numbered by this
// month's purchases.
class model_thutbahan
{
public:
    static const master::Endpoints &kind();
    // the table whose rows of the month number a new record: the purchases
    static inline const QString table = QStringLiteral("beli");

    // the records matching cari, unpaged
    QCoro::Task<Rows> data_thutbahan_tampil(QString cari) { return master::search(kind(), cari); }
    // every record, unpaged
    QCoro::Task<Rows> cari_thutbahan() { return master::all(kind(), QString()); }
    QCoro::Task<Rows> data_thutbahan_paginate(QString cari, int offset, int limit)
    {
        return master::page(kind(), cari, offset, limit);
    }
    QCoro::Task<Rows> count_thutbahan_Paginate(QString cari) { return master::count(kind(), cari); }
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_thutbahan(master::RecordMap map) { return master::insert(kind(), map); }
    QCoro::Task<bool> update_data_thutbahan_by_id(master::RecordMap map)
    {
        return master::update(kind(), map);
    }
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_thutbahan_byID(QString id) { return master::remove(kind(), id); }
    // this month's purchases ("yyyy-MM"); throws DbError
    QCoro::Task<int> countBukti(QString month) { return master::countMonth(kind(), month); }
};
