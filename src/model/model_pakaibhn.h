#pragma once
#include "model/document_model.h"

// Material use: per line a note and the quantity used.
class model_pakaibhn : public document_model
{
public:
    model_pakaibhn() : document_model(kind()) {}
    static const DocumentKind &kind();
    // the header table of the material stock documents; its month count covers them all
    static inline const QString table = QStringLiteral("stocka");

    QCoro::Task<Rows> select_pakaibhn(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_pakaibhn_detail(QString no_bukti, QString tabel = QStringLiteral("pakaid"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    QCoro::Task<int> countpakaibhn(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_pakaibhn(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_pakaibhn(Document doc) { return update(std::move(doc)); }
    // hapus_pakaibhn; throws unless accepted
    QCoro::Task<void> delete_pakaibhn(QString no_bukti) { return remove(std::move(no_bukti)); }
};
