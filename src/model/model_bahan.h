#pragma once
#include "model/model_master.h"

// The server calls of the materials master data.
class model_bahan
{
public:
    static const master::Endpoints &kind();

    QCoro::Task<Rows> cari_bahan(QString cari);
    // every record; sends cari empty
    QCoro::Task<Rows> data_bahan_tampil();
    QCoro::Task<Rows> data_bahanpaginate(QString cari, int offset, int limit);
    QCoro::Task<Rows> countbahanPaginate(QString cari);
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_bahan(master::RecordMap map);
    QCoro::Task<bool> update_data_bahan_by_id(master::RecordMap map);
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_bahan_byID(QString id);
};
