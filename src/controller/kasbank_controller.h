#pragma once
#include "controller/document_controller.h"
#include "model/model_kasbank.h"

// One cash or bank book: its register of vouchers and the voucher form. A
// voucher books against one cash or bank account (picked from the account
// list of its kind) and its lines are ledger accounts with an amount each.
// Adding, editing and deleting are for the manager; a posted voucher stays.
class KasbankController : public DocumentController
{
    Q_OBJECT
public:
    const CashBook &book() const { return m_book; }

    TextField *const bacnoController = field(QStringLiteral("BACNO")); // "Cash#": the account number
    TextField *const bnamaController = field(QStringLiteral("BNAMA")); // "Cash-Nm": its name
    TextField *const ketController = field(QStringLiteral("KET"));     // "Keterangan"

    const Rows &data_book_list() const { return rows(); }
    DocumentLines *data_account_keranjang() const { return lines(); }
    // the accounts the line search offers
    const Rows &accountList() const { return items(); }

protected:
    // model is the book's own member, not built yet: only its reference is kept here
    KasbankController(model_kasbank &model, CashBook::Id id);
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
    // on the database, not through the REST service
    QCoro::Task<void> deleteRequest(QString no_bukti) override;

private:
    model_kasbank &m_cash;
    const CashBook &m_book;
};
