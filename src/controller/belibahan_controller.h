#pragma once
#include "controller/document_controller.h"
#include "model/model_belibahan.h"

// Purchases of materials: register and form; lines come from a purchase order.
// Register, form fields and shared operations: see DocumentController and
// SupplierDocumentController.
class BelibahanController : public SupplierDocumentController
{
    Q_OBJECT
public:
    BelibahanController();

    model_belibahan model;
    TextField *nopoController; // NO_PO: the order the purchase was filled from

    // the register rows; payables' purchase picker writes them too (selectData)
    const Rows &data_belibahan_list() const { return rows(); }

    // purchases matching cari replace the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addBelibahan() { return initAdd(); }
    QCoro::Task<void> initData_editBelibahan(Row row) { return initEdit(std::move(row)); }
    // fill the purchase from an order's register row: NO_PO, supplier code and
    // name from the row, and the cart replaced by the order's lines with their
    // prices and quantities (an order without lines leaves an empty cart)
    QCoro::Task<void> importDataFromPO(Row row);
    QCoro::Task<bool> saveBelibahan() { return save(false); }
    QCoro::Task<bool> editBelibahan() { return save(true); }
    QCoro::Task<bool> deleteBelibahan(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    QCoro::Task<Rows> fetchList() override;
    QCoro::Task<void> deleteRequest(QString no_bukti) override;
    void clearHeader() override;
    void fillHeader(const Row &row) override;
    void addHeaderValues(DocumentValues &header) const override;
    bool loadsMaterials() const override { return false; }
};
