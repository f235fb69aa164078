#pragma once
#include "controller/sales_controller.h"
#include "model/model_so.h"

// Sales orders: register, the delivery note's order picker rows and the order form.
class SoController : public SalesDocumentController
{
    Q_OBJECT
public:
    SoController();

    model_so model;

    // the register rows, also listed by the delivery note's order picker
    const Rows &data_so_list() const { return rows(); }
    const Rows &brgList() const { return items(); }

    // the picker's search (every order for ""): replaces the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addSo() { return initAdd(); }
    QCoro::Task<void> initData_editSo(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveSo() { return save(false); }
    QCoro::Task<bool> editSo() { return save(true); }
    QCoro::Task<bool> deleteSo(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    static DocumentRules soRules();
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
