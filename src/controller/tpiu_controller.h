#pragma once
#include "controller/transaction_controller.h"
#include "model/model_tpiu.h"

// The receivable transactions: one flat record per receivable of a sale, in
// a register that opens on every record and reads pages of 50; the form that
// adds or edits one, its number proposed from this month's sales.
class TpiuController : public TransactionController
{
    Q_OBJECT
public:
    TpiuController();

    const Rows &data_tpiu_list() const { return list(); }
    model_tpiu model;
    int &total_data = total;
    double &pageCount = page;
    int &bukti_count = numberCount;

    TextField &nojualController = referenceController; // the sale it refers to
    TextField &kodecController = codeController;
    TextField &namacController = nameController;

    QCoro::Task<void> ambil_tpiu() { return search(QString()); }
    QCoro::Task<void> init_edit_tpiu(Row row) { return init_edit(std::move(row)); }
    QCoro::Task<bool> daftar_tpiu() { return save(QJsonValue(QJsonValue::Undefined)); }
    QCoro::Task<bool> edit_tpiu(QJsonValue no_id) { return save(std::move(no_id)); }
};
