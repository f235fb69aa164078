#pragma once
#include "controller/document_controller.h"
#include "model/model_memo.h"

// Memorial journal: register and entry form. The lines are accounts with a
// debit and a credit amount; a journal whose two totals differ is refused.
// Deleting is for role 1 and a posted journal stays.
class MemoController : public DocumentController
{
    Q_OBJECT
public:
    MemoController();

    model_memo model;
    TextField *const ketController = field(QStringLiteral("KET")); // "Keterangan"

    const Rows &data_memo_list() const { return rows(); }
    DocumentLines *data_account_keranjang() const { return lines(); }
    const Rows &data_accountList() const { return items(); }

    QCoro::Task<void> initData_addMemo() { return initAdd(); }
    QCoro::Task<void> initData_editMemo(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveMemo() { return save(false); }
    QCoro::Task<bool> editMemo() { return save(true); }
    QCoro::Task<bool> deleteMemo(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
