#pragma once
#include "model/document_model.h"

// Delivery notes: the goods of a sales order as they leave.
class model_surat : public document_model
{
public:
    model_surat() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("surat");

    QCoro::Task<Rows> select_surat(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    // notes matching cari (the sale's delivery-note picker)
    QCoro::Task<Rows> cari_surat(QString cari);
    QCoro::Task<void> insert_surat(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_surat(Document doc) { return update(std::move(doc)); }
    // hapus_surat_jalan; throws unless accepted
    QCoro::Task<void> delete_surat(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_surat_detail(QString no_bukti, QString tabel = QStringLiteral("suratd"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
};
