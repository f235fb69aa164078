#pragma once
#include "model/document_model.h"

// Stock corrections of materials: per line the quantity, the recorded and
// the counted stock.
class model_mutasibhn : public document_model
{
public:
    model_mutasibhn() : document_model(kind()) {}
    static const DocumentKind &kind();
    // the header table of the material stock documents; its month count covers them all
    static inline const QString table = QStringLiteral("stocka");

    QCoro::Task<Rows> select_mutasibhn(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_mutasibhn_detail(QString no_bukti, QString tabel = QStringLiteral("stockad"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    QCoro::Task<int> countmutasibhn(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_mutasibhn(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_mutasibhn(Document doc) { return update(std::move(doc)); }
    // hapus_mutasibhn; throws unless accepted
    QCoro::Task<void> delete_mutasibhn(QString no_bukti) { return remove(std::move(no_bukti)); }
};
