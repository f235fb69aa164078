#pragma once
#include "model/model_master.h"

// The server calls of the goods master data.
class model_brg
{
public:
    static const master::Endpoints &kind();

    QCoro::Task<Rows> cari_barang(QString cari);
    // every record; sends cari empty
    QCoro::Task<Rows> data_brg_tampil();
    QCoro::Task<Rows> data_brgpaginate(QString cari, int offset, int limit);
    QCoro::Task<Rows> countBrgPaginate(QString cari);
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_brg(master::RecordMap map);
    QCoro::Task<bool> update_data_brg_by_id(master::RecordMap map);
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_brg_byID(QString id);
};
