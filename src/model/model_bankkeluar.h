#pragma once
#include "model/model_kasbank.h"

// The book of bank payments.
class model_bankkeluar : public model_kasbank
{
public:
    model_bankkeluar() : model_kasbank(CashBook::BankKeluar) {}

    QCoro::Task<Rows> select_bankkeluar(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_bankkeluar_detail(QString no_bukti, QString tabel)
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // this month's vouchers of both books of the header table; month as "yyyy-MM"
    QCoro::Task<int> countBankKeluar(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_bankkeluar(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_bankkeluar(Document doc) { return update(std::move(doc)); }
    QCoro::Task<void> delete_bankkeluar(QString no_bukti) { return deleteVoucher(std::move(no_bukti)); }
};
