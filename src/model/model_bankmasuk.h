#pragma once
#include "model/model_kasbank.h"

// The book of bank receipts.
class model_bankmasuk : public model_kasbank
{
public:
    model_bankmasuk() : model_kasbank(CashBook::BankMasuk) {}

    QCoro::Task<Rows> select_bankmasuk(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_bankmasuk_detail(QString no_bukti, QString tabel)
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // this month's vouchers of both books of the header table; month as "yyyy-MM"
    QCoro::Task<int> countBankMasuk(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_bankmasuk(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_bankmasuk(Document doc) { return update(std::move(doc)); }
    QCoro::Task<void> delete_bankmasuk(QString no_bukti) { return deleteVoucher(std::move(no_bukti)); }
};
