#pragma once
#include "model/document_model.h"

// Payable payments: a header per payment, one line per purchase it settles.
class model_hutbahan : public document_model
{
public:
    model_hutbahan() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("hut");

    QCoro::Task<Rows> select_hut_bahan(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_hut_bahan_detail(QString no_bukti, QString tabel = QStringLiteral("hutd"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    QCoro::Task<void> insert_hut_bahan(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_hut_bahan(Document doc) { return update(std::move(doc)); }
    // hapus_hut_bahan; throws unless accepted
    QCoro::Task<void> delete_hut_bahan(QString no_bukti) { return remove(std::move(no_bukti)); }
};
