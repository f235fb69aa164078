#pragma once
#include "model/model_master.h"

// The server calls of the receivable transactions: flat records, one per
// receivable of a sale, kept in a paged register and numbered by this
// month's sales.
class model_tpiu
{
public:
    static const master::Endpoints &kind();
    // the table whose rows of the month number a new record: the sales
    static inline const QString table = QStringLiteral("jual");

    // the records matching cari, unpaged
    QCoro::Task<Rows> data_tpiu_tampil(QString cari) { return master::search(kind(), cari); }
    // every record, unpaged
    QCoro::Task<Rows> cari_tpiu() { return master::all(kind(), QString()); }
    QCoro::Task<Rows> data_tpiu_paginate(QString cari, int offset, int limit)
    {
        return master::page(kind(), cari, offset, limit);
    }
    QCoro::Task<Rows> count_tpiu_Paginate(QString cari) { return master::count(kind(), cari); }
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_tpiu(master::RecordMap map) { return master::insert(kind(), map); }
    QCoro::Task<bool> update_data_tpiu_by_id(master::RecordMap map) { return master::update(kind(), map); }
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_tpiu_byID(QString id) { return master::remove(kind(), id); }
    // this month's sales ("yyyy-MM"); throws DbError
    QCoro::Task<int> countBukti(QString month) { return master::countMonth(kind(), month); }
};
