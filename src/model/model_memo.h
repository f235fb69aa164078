#pragma once
#include "model/document_model.h"

// Memorial journal entries: account lines with a debit and a credit amount.
class model_memo : public document_model
{
public:
    model_memo() : document_model(kind()) {}
    static const DocumentKind &kind();
    static inline const QString table = QStringLiteral("memo");

    QCoro::Task<Rows> select_memo(QString cari, QString tglawal, QString tglakhir)
    {
        return selectList(std::move(cari), std::move(tglawal), std::move(tglakhir));
    }
    QCoro::Task<Rows> select_memo_detail(QString no_bukti, QString tabel = QStringLiteral("memod"))
    {
        return select_detail(std::move(no_bukti), std::move(tabel));
    }
    // this month's journals; month as "yyyy-MM"
    QCoro::Task<int> countmemo(QString month) { return countBukti(std::move(month)); }
    QCoro::Task<void> insert_memo(Document doc) { return insert(std::move(doc)); }
    QCoro::Task<void> update_memo(Document doc) { return update(std::move(doc)); }
    // hapus_memo; throws unless accepted
    QCoro::Task<void> delete_memo(QString no_bukti) { return remove(std::move(no_bukti)); }
};
