#pragma once
#include "controller/master_data_controller.h"
#include "model/model_account.h"

// The chart of accounts: its paged list, form and the account lookups of
// the cash and bank books.
class AccountController : public MasterDataController
{
    Q_OBJECT
public:
    AccountController();

    const Rows &data_accountList() const { return list(); }
    const Rows &data_modalbankList() const { return m_bankRows.rows(); }
    model_account model;

    TextField acnoController;
    TextField namaController;
    TextField nama_kelController;
    TextField nm_grupController;

    // the cash-account pick rows into data_accountList
    QCoro::Task<void> selectData(QString cari);
    // the bank-account pick rows into data_modalbankList
    QCoro::Task<void> selectDataModalBank(QString cari);
    // all accounts, unpaged
    QCoro::Task<void> ambil_account();

    QCoro::Task<void> init_add_account() { return init_add(); }
    QCoro::Task<void> init_edit_account(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_account() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_account(QJsonValue id) { return save(std::move(id)); }

protected:
    // an account number the lookup returns exactly is refused
    QCoro::Task<bool> refuseNew() override;

private:
    RowList m_bankRows{*this};
};
