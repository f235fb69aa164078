#pragma once
#include "model/document_model.h"

// Sales of goods; receivables search them too.
class model_jual : public document_model
{
public:
    model_jual() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("jual");

    QCoro::Task<Rows> select_jual(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    // sales matching cari (every sale for ""): the receivables' sale picker and payments
    QCoro::Task<Rows> cari_jual(QString cari);
    // the sales a new receivable payment may settle
    QCoro::Task<Rows> cari_jual_piu();
    QCoro::Task<void> insert_jual(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_jual(Document doc) { return update(std::move(doc)); }
    // hapus_jual; throws unless accepted
    QCoro::Task<void> delete_jual(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_jual_detail(QString no_bukti, QString tabel = QStringLiteral("juald"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
};
