#pragma once
#include "controller/document_controller.h"
#include "model/model_hutbahan.h"

// Payable payments: register and form. Each line settles one purchase and
// carries the amount paid against it; a purchase is settled once per
// payment. Adding, editing and deleting are for role 1, a posted payment stays.
class HutbahanController : public DocumentController
{
    Q_OBJECT
public:
    HutbahanController();

    model_hutbahan model;
    TextField *const kodesController = field(QStringLiteral("KODES"));
    TextField *const namasController = field(QStringLiteral("NAMAS"));
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    // the stored payment's own amounts, filled when it is opened; the sums come from the lines
    TextField *const bayarController = field(QStringLiteral("BAYAR"));
    TextField *const totalController = field(QStringLiteral("TOTAL"));
    int &hut_count = trx_count;

    const Rows &data_hutbahan_list() const { return rows(); }
    DocumentLines *data_beli_keranjang() const { return lines(); }
    // the purchases the line search offers: still open when adding, all when editing
    const Rows &beliList() const { return items(); }

    QCoro::Task<void> initData_addHutbahan() { return initAdd(); }
    QCoro::Task<void> initData_editHutbahan(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveHutbahan() { return save(false); }
    QCoro::Task<bool> editHutbahan() { return save(true); }
    QCoro::Task<bool> deleteHutbahan(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
