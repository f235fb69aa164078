#pragma once
#include "model/document_model.h"

// Sales orders of goods.
class model_so : public document_model
{
public:
    model_so() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("so");

    QCoro::Task<Rows> select_so(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    // orders matching cari (the delivery note's order picker)
    QCoro::Task<Rows> cari_so(QString cari);
    QCoro::Task<void> insert_so(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_so(Document doc) { return update(std::move(doc)); }
    // hapus_so; throws unless accepted
    QCoro::Task<void> delete_so(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_so_detail(QString no_bukti, QString tabel = QStringLiteral("sod"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
};
