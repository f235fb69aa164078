#pragma once
#include "model/document_model.h"

// Receivable payments: a header per payment, one line per sale it settles.
class model_piu : public document_model
{
public:
    model_piu() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("piu");

    QCoro::Task<Rows> select_piu(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_piu_detail(QString cari, QString tabel = QStringLiteral("piud"))
    {
        return select_detail(std::move(cari), std::move(tabel));
    }
    QCoro::Task<void> insert_piu(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_piu(Document doc) { return update(std::move(doc)); }
    // hapus_piu; throws unless accepted
    QCoro::Task<void> delete_piu(QString no_bukti) { return remove(std::move(no_bukti)); }
};
