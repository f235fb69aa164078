#pragma once
#include "model/document_model.h"

// Receipts of materials: quantities only, no prices and no supplier.
class model_terimabhn : public document_model
{
public:
    model_terimabhn() : document_model(kind()) {}
    static const DocumentKind &kind();
    // also the table other stock documents test their numbers against
    static inline const QString table = QStringLiteral("stocka");

    QCoro::Task<Rows> select_terimabhn(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<int> countterimabhn(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_terimabhn(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_terimabhn(Document doc) { return update(std::move(doc)); }
    // hapus_terimabhn; throws unless accepted
    QCoro::Task<void> delete_terimabhn(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_terimabhn_detail(QString no_bukti, QString tabel = QStringLiteral("terimad"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
};
