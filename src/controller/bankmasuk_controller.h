#pragma once
#include "controller/kasbank_controller.h"
#include "model/model_bankmasuk.h"

// The book of bank receipts ("Bank Masuk").
class BankmasukController : public KasbankController
{
    Q_OBJECT
public:
    BankmasukController() : KasbankController(model, CashBook::BankMasuk) {}

    model_bankmasuk model;

    QCoro::Task<void> initData_addBankmasuk() { return initAdd(); }
    QCoro::Task<void> initData_editBankmasuk(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveBankmasuk() { return save(false); }
    QCoro::Task<bool> editBankmasuk() { return save(true); }
    QCoro::Task<bool> deleteBankmasuk(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
