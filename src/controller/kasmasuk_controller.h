#pragma once
#include "controller/kasbank_controller.h"
#include "model/model_kasmasuk.h"

// The book of cash receipts ("Kas Masuk").
class KasmasukController : public KasbankController
{
    Q_OBJECT
public:
    KasmasukController() : KasbankController(model, CashBook::KasMasuk) {}

    model_kasmasuk model;

    QCoro::Task<void> initData_addKasmasuk() { return initAdd(); }
    QCoro::Task<void> initData_editKasmasuk(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveKasmasuk() { return save(false); }
    QCoro::Task<bool> editKasmasuk() { return save(true); }
    QCoro::Task<bool> deleteKasmasuk(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
