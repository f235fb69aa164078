#pragma once
#include "controller/document_controller.h"
#include "model/model_so.h"

// What the three sales kinds decide alike: every role deletes, a posted
// document is deleted like any other, and print and export read goods lines
// with the customer's name.
DocumentRules salesRules();

// Sales orders: register, the delivery note's order picker rows and the order form.
class SoController : public DocumentController
{
    Q_OBJECT
public:
    SoController();

    model_so model;
    TextField *const kodecController = field(QStringLiteral("KODEC")); // the customer picker writes
    TextField *const namacController = field(QStringLiteral("NAMAC")); // these four
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    TextField *const total_qtyController = field(QStringLiteral("TOTAL_QTY")); // stored values of an
    TextField *const totalController = field(QStringLiteral("TOTAL"));         // opened order (shown nowhere)
    TextField *const nettController = field(QStringLiteral("NETT"));

    // the register rows, also listed by the delivery note's order picker
    const Rows &data_so_list() const { return rows(); }
    DocumentLines *data_brg_keranjang() const { return lines(); }
    const Rows &brgList() const { return items(); }

    // the picker's search (every order for ""): replaces the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addSo() { return initAdd(); }
    QCoro::Task<void> initData_editSo(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveSo() { return save(false); }
    QCoro::Task<bool> editSo() { return save(true); }
    QCoro::Task<bool> deleteSo(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
