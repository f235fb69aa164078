#pragma once
#include "model/model_kasbank.h"

// The book of cash payments.
class model_kaskeluar : public model_kasbank
{
public:
    model_kaskeluar() : model_kasbank(CashBook::KasKeluar) {}

    QCoro::Task<Rows> select_kaskeluar(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_kaskeluar_detail(QString no_bukti, QString tabel)
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // this month's vouchers of both books of the header table; month as "yyyy-MM"
    QCoro::Task<int> countKasKeluar(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_kaskeluar(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_kaskeluar(Document doc) { return update(std::move(doc)); }
    QCoro::Task<void> delete_kaskeluar(QString no_bukti) { return deleteVoucher(std::move(no_bukti)); }
};
