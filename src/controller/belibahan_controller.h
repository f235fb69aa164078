#pragma once
#include "controller/document_controller.h"
#include "model/model_belibahan.h"

// Purchases of materials: register and form; lines come from a purchase order.
class BelibahanController : public DocumentController
{
    Q_OBJECT
public:
    BelibahanController();

    model_belibahan model;
    TextField *const nopoController = field(QStringLiteral("NO_PO")); // the order it was filled from
    TextField *const kodesController = field(QStringLiteral("KODES"));
    TextField *const namasController = field(QStringLiteral("NAMAS"));
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    TextField *const totalqtyController = field(QStringLiteral("TOTAL_QTY"));
    TextField *const totalController = field(QStringLiteral("TOTAL"));
    TextField *const nettController = field(QStringLiteral("NETT"));

    // the register rows; payables' purchase picker writes them too (selectData)
    const Rows &data_belibahan_list() const { return rows(); }
    DocumentLines *data_bhn_keranjang() const { return lines(); }

    // purchases matching cari replace the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addBelibahan() { return initAdd(); }
    QCoro::Task<void> initData_editBelibahan(Row row) { return initEdit(std::move(row)); }
    // fill the purchase from an order's register row: NO_PO, supplier code and
    // name from the row, and the lines replaced by the order's lines with their
    // prices and quantities (an order without lines leaves no lines)
    QCoro::Task<void> importDataFromPO(Row row);
    QCoro::Task<bool> saveBelibahan() { return save(false); }
    QCoro::Task<bool> editBelibahan() { return save(true); }
    QCoro::Task<bool> deleteBelibahan(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
