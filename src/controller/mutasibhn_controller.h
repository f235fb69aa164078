#pragma once
#include "controller/document_controller.h"
#include "model/model_mutasibhn.h"

// Stock corrections of materials: register and form; each line carries the
// quantity, the recorded stock and the counted stock.
class MutasibhnController : public DocumentController
{
    Q_OBJECT
public:
    MutasibhnController();

    model_mutasibhn model;
    TextField *const notesController = field(QStringLiteral("NOTES")); // "Keterangan"

    const Rows &data_mutasibhn_list() const { return rows(); }
    DocumentLines *data_bhn_keranjang() const { return lines(); }
    const Rows &bhnList() const { return items(); }

    QCoro::Task<void> initData_addMutasibhn() { return initAdd(); }
    QCoro::Task<void> initData_editMutasibhn(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveMutasibhn() { return save(false); }
    QCoro::Task<bool> editMutasibhn() { return save(true); }
    QCoro::Task<bool> deleteMutasibhn(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
