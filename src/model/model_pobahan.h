#pragma once
#include "model/document_model.h"

// Purchase orders of materials.
class model_pobahan : public document_model
{
public:
    model_pobahan() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("po");

    // orders of the range matching cari, for the period ("MM/yyyy")
    QCoro::Task<Rows> select_po_bahan(QString cari, QString tglawal, QString tglakhir, QString periode)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir), std::move(periode));
    }
    // orders matching cari (the picker's search)
    QCoro::Task<Rows> cari_po_bahan(QString cari);
    QCoro::Task<void> insert_po_bahan(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_po_bahan(Document doc) { return update(std::move(doc)); }
    // hapus_po_bahan; throws unless accepted
    QCoro::Task<void> delete_po_bahan(QString no_bukti) { return remove(std::move(no_bukti)); }
    QCoro::Task<Rows> select_po_bahan_detail(QString no_bukti, QString tabel = QStringLiteral("pod"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
};
