#pragma once
#include "controller/document_controller.h"
#include "model/model_pobahan.h"

// Purchase orders of materials: register, picker rows and the order form.
class PobahanController : public DocumentController
{
    Q_OBJECT
public:
    PobahanController();

    model_pobahan model;
    TextField *const kodesController = field(QStringLiteral("KODES")); // the supplier picker writes
    TextField *const namasController = field(QStringLiteral("NAMAS")); // these four
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    TextField *const totalqtyController = field(QStringLiteral("TOTAL_QTY")); // stored values of an
    TextField *const totalController = field(QStringLiteral("TOTAL"));        // opened order (shown only)
    TextField *const nettController = field(QStringLiteral("NETT"));

    // the register rows, also listed by the purchase-order picker
    const Rows &data_pobahan_list() const { return rows(); }
    DocumentLines *data_bhn_keranjang() const { return lines(); }
    const Rows &bhnList() const { return items(); }

    // the picker's search (every order for ""): replaces the register rows,
    // then reads the period again; notifies
    QCoro::Task<void> selectData(QString cari);

    QCoro::Task<void> initData_addPobahan() { return initAdd(); }
    QCoro::Task<void> initData_editPobahan(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> savePobahan() { return save(false); }
    QCoro::Task<bool> editPobahan() { return save(true); }
    QCoro::Task<bool> deletePobahan(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
