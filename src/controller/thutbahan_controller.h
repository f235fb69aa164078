#pragma once
#include "controller/transaction_controller.h"
#include "model/model_thutbahan.h"

// The payable transactions: one flat record per payable of a purchase, in a
// register that opens on every record and reads pages of 50; the form that
// adds or edits one, its number proposed from this month's purchases.
class ThutbahanController : public TransactionController
{
    Q_OBJECT
public:
    ThutbahanController();

    const Rows &data_thutbahan_list() const { return list(); }
    model_thutbahan model;
    int &count = numberCount;

    TextField &nobeliController = referenceController; // the purchase it refers to
    TextField &kodesController = codeController;
    TextField &namasController = nameController;

    QCoro::Task<void> ambil_thutbahan() { return search(QString()); }
    QCoro::Task<void> init_edit_thutbahan(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_thutbahan() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_thutbahan(QJsonValue no_id) { return save(std::move(no_id)); }
};
