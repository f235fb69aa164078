#pragma once
#include "model/model_master.h"

// The server calls of the customers master data.
class model_customer
{
public:
    static const master::Endpoints &kind();

    QCoro::Task<Rows> cari_customer(QString cari);
    // every record; sends cari empty
    QCoro::Task<Rows> data_customer_tampil();
    QCoro::Task<Rows> data_customerpaginate(QString cari, int offset, int limit);
    QCoro::Task<Rows> countCustomerPaginate(QString cari);
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_customer(master::RecordMap map);
    QCoro::Task<bool> update_data_customer_by_id(master::RecordMap map);
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_customer_byID(QString id);
};
