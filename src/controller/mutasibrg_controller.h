#pragma once
#include "controller/document_controller.h"
#include "model/model_mutasibrg.h"

// Stock corrections of goods: register and form; each line carries the
// quantity, the recorded stock and the counted stock.
class MutasibrgController : public DocumentController
{
    Q_OBJECT
public:
    MutasibrgController();

    model_mutasibrg model;
    TextField *const notesController = field(QStringLiteral("NOTES")); // "Keterangan"

    const Rows &data_mutasibrg_list() const { return rows(); }
    DocumentLines *data_brg_keranjang() const { return lines(); }
    const Rows &brgList() const { return items(); }

    QCoro::Task<void> initData_addMutasibrg() { return initAdd(); }
    QCoro::Task<void> initData_editMutasibrg(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveMutasibrg() { return save(false); }
    QCoro::Task<bool> editMutasibrg() { return save(true); }
    QCoro::Task<bool> deleteMutasibrg(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
