#pragma once
#include "controller/party_controller.h"
#include "model/model_supplier.h"

// The suppliers: paged list, search, form and delete, and the lookup documents pick from.
class SupplierController : public PartyController
{
    Q_OBJECT
public:
    SupplierController();

    const Rows &data_supplierList() const { return list(); }
    model_supplier model;

    TextField kodesController;
    TextField namasController;

    // every record matching cari, unpaged (the same request as search)
    QCoro::Task<void> selectData(QString cari) { return search(std::move(cari)); }
    QCoro::Task<void> ambil_supplier() { return ambil(); }

    QCoro::Task<void> init_add_supplier() { return init_add(); }
    QCoro::Task<void> init_edit_supplier(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_supplier() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_supplier(QJsonValue id) { return save(std::move(id)); }
};
