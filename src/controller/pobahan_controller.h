#pragma once
#include "controller/document_controller.h"
#include "model/model_pobahan.h"

// Purchase orders of materials: register, picker rows and the order form.
// Register, form fields and shared operations: see DocumentController and
// SupplierDocumentController.
class PobahanController : public SupplierDocumentController
{
    Q_OBJECT
public:
    PobahanController();

    model_pobahan model;

    // the register rows, also listed by the purchase-order picker
    const Rows &data_pobahan_list() const { return rows(); }

    // the picker's search (every order for ""): replaces the register rows,
    // then reads the period again; notifies
    QCoro::Task<void> selectData(QString cari);

    // a new order: cleared header and cart, dated today, number proposed from
    // this month's count ("Error" toast when the count fails), materials loaded
    QCoro::Task<void> initData_addPobahan() { return initAdd(); }
    // an order of the register: header, dates and period from the row, then its
    // lines (saving is refused until they arrived), then the materials
    QCoro::Task<void> initData_editPobahan(Row row) { return initEdit(std::move(row)); }
    // true when the new order was written whole
    QCoro::Task<bool> savePobahan() { return save(false); }
    // true when the opened order was written whole ("Success !" toast)
    QCoro::Task<bool> editPobahan() { return save(true); }
    // true when deleted and the register reloaded
    QCoro::Task<bool> deletePobahan(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    QCoro::Task<Rows> fetchList() override;
    QCoro::Task<void> deleteRequest(QString no_bukti) override;
};
