#pragma once
#include "model/document_model.h"

// Stock corrections of goods: per line the quantity, the recorded and the
// counted stock.
class model_mutasibrg : public document_model
{
public:
    model_mutasibrg() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("stockb");

    QCoro::Task<Rows> select_mutasibrg(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_mutasibrg_detail(QString no_bukti, QString tabel = QStringLiteral("stockbd"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    QCoro::Task<int> countmutasibrg(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_mutasibrg(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_mutasibrg(Document doc) { return update(std::move(doc)); }
    // hapus_mutasibrg; throws unless accepted
    QCoro::Task<void> delete_mutasibrg(QString no_bukti) { return remove(std::move(no_bukti)); }
};
