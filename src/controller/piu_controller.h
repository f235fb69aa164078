#pragma once
#include "controller/document_controller.h"
#include "model/model_piu.h"

// Receivable payments: register and form. Each line settles one sale and
// carries the amount paid on it; a sale is settled once per payment.
// Adding, editing and deleting are for role 1, a posted payment stays.
class PiuController : public DocumentController
{
    Q_OBJECT
public:
    PiuController();

    model_piu model;
    TextField *const kodecController = field(QStringLiteral("KODEC"));
    TextField *const namacController = field(QStringLiteral("NAMAC"));
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));

    const Rows &data_piu_list() const { return rows(); }
    DocumentLines *data_jual_keranjang() const { return lines(); }
    // the sales the line search offers: still open when adding, all when editing
    const Rows &jualList() const { return items(); }

    QCoro::Task<void> initData_addPiu() { return initAdd(); }
    QCoro::Task<void> initData_editPiu(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> savePiu() { return save(false); }
    QCoro::Task<bool> editPiu() { return save(true); }
    QCoro::Task<bool> deletePiu(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
