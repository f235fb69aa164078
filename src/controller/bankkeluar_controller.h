#pragma once
#include "controller/kasbank_controller.h"
#include "model/model_bankkeluar.h"

// The book of bank payments ("Bank Keluar").
class BankkeluarController : public KasbankController
{
    Q_OBJECT
public:
    BankkeluarController() : KasbankController(model, CashBook::BankKeluar) {}

    model_bankkeluar model;

    QCoro::Task<void> initData_addBankkeluar() { return initAdd(); }
    QCoro::Task<void> initData_editBankkeluar(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveBankkeluar() { return save(false); }
    QCoro::Task<bool> editBankkeluar() { return save(true); }
    QCoro::Task<bool> deleteBankkeluar(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
