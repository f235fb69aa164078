#pragma once
#include "model/document_model.h"

// Purchases of materials; payables search them too.
class model_belibahan : public document_model
{
public:
    model_belibahan() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("beli");
    // sent as "posted" with every delete
    static inline const QString posted = QString();

    QCoro::Task<Rows> select_beli_bahan(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<void> insert_beli_bahan(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_beli_bahan(Document doc) { return update(std::move(doc)); }
    // hapus_beli_bahan; throws unless accepted
    QCoro::Task<void> delete_beli_bahan(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_beli_bahan_detail(QString no_bukti, QString tabel = QStringLiteral("belid"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // purchases matching cari (payables' purchase picker and payments)
    QCoro::Task<Rows> cari_belibahan(QString cari);
    // purchases a new payable payment may settle
    QCoro::Task<Rows> cari_belibahan_hut();
};
