#pragma once
#include "controller/kasbank_controller.h"
#include "model/model_kaskeluar.h"

// The book of cash payments ("Kas Keluar").
class KaskeluarController : public KasbankController
{
    Q_OBJECT
public:
    KaskeluarController() : KasbankController(model, CashBook::KasKeluar) {}

    model_kaskeluar model;

    QCoro::Task<void> initData_addKaskeluar() { return initAdd(); }
    QCoro::Task<void> initData_editKaskeluar(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveKaskeluar() { return save(false); }
    QCoro::Task<bool> editKaskeluar() { return save(true); }
    QCoro::Task<bool> deleteKaskeluar(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
