#pragma once
#include "model/model_kasbank.h"

// The book of cash receipts.
class model_kasmasuk : public model_kasbank
{
public:
    model_kasmasuk() : model_kasbank(CashBook::KasMasuk) {}

    QCoro::Task<Rows> select_kasmasuk(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_kasmasuk_detail(QString no_bukti, QString tabel)
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // this month's vouchers of both books of the header table; month as "yyyy-MM"
    QCoro::Task<int> countKasMasuk(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_kasmasuk(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_kasmasuk(Document doc) { return update(std::move(doc)); }
    QCoro::Task<void> delete_kasmasuk(QString no_bukti) { return deleteVoucher(std::move(no_bukti)); }
};
