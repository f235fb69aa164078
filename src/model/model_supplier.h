#pragma once
#include "model/model_master.h"

// The server calls of the suppliers master data.
class model_supplier
{
public:
    static const master::Endpoints &kind();

    QCoro::Task<Rows> cari_supplier(QString cari);
    // every record; sends cari empty
    QCoro::Task<Rows> data_supplier_tampil();
    QCoro::Task<Rows> data_suppaginate(QString cari, int offset, int limit);
    QCoro::Task<Rows> countSupPaginate(QString cari);
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_supplier(master::RecordMap map);
    QCoro::Task<bool> update_data_supplier_by_id(master::RecordMap map);
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_supplier_byID(QString id);
};
