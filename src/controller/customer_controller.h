#pragma once
#include "controller/party_controller.h"
#include "model/model_customer.h"

// The customers: paged list, search, form and delete, and the lookup documents pick from.
class CustomerController : public PartyController
{
    Q_OBJECT
public:
    CustomerController();

    const Rows &data_customerList() const { return list(); }
    model_customer model;

    TextField kodecController;
    TextField namacController;

    // every record matching cari, unpaged (the same request as search)
    QCoro::Task<void> selectData(QString cari) { return search(std::move(cari)); }
    QCoro::Task<void> ambil_customer() { return ambil(); }

    QCoro::Task<void> init_add_customer() { return init_add(); }
    QCoro::Task<void> init_edit_customer(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_customer() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_customer(QJsonValue id) { return save(std::move(id)); }
};
