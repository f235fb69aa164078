#pragma once
#include "controller/sales_controller.h"
#include "model/model_jual.h"

// Sales: register, the receivables' sale picker rows and the sale form.
// Lines come from a delivery note; their prices and quantities are typed.
class JualController : public SalesDocumentController
{
    Q_OBJECT
public:
    JualController();

    model_jual model;
    TextField *const nosjController = field(QStringLiteral("NO_SJ")); // the note it comes from

    // the register rows; the receivables' sale picker writes them too (selectData)
    const Rows &data_jual_list() const { return rows(); }

    // sales matching cari (every sale for "") replace the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addJual() { return initAdd(); }
    QCoro::Task<void> initData_editJual(Row row) { return initEdit(std::move(row)); }
    // fill the sale from a delivery note's row: NO_SJ, customer code and name
    // from the row, and the lines replaced by the note's lines with their
    // prices and quantities (kept as they were when they cannot be read)
    QCoro::Task<void> importDataFromSJ(Row row);
    QCoro::Task<bool> saveJual() { return save(false); }
    QCoro::Task<bool> editJual() { return save(true); }
    QCoro::Task<bool> deleteJual(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
