#pragma once
#include "model/model_master.h"

// The server calls of the accounts master data.
class model_account
{
public:
    static const master::Endpoints &kind();

    QCoro::Task<Rows> cari_account(QString cari);
    QCoro::Task<Rows> data_accountcari(QString cari);
    QCoro::Task<Rows> data_accpaginate(QString cari, int offset, int limit);
    QCoro::Task<Rows> countAccPaginate(QString cari);
    // true only when the server answered 2xx
    QCoro::Task<bool> insert_data_account(master::RecordMap map);
    QCoro::Task<bool> update_data_account_by_id(master::RecordMap map);
    // throws RestError unless the server answered 2xx
    QCoro::Task<void> delete_account_byID(QString id);
    // the accounts offered in cash and in bank documents
    QCoro::Task<Rows> data_modal_kas(QString cari);
    QCoro::Task<Rows> data_modal_bank(QString cari);
};
