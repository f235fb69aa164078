#pragma once
#include "controller/document_controller.h"
#include "model/model_pakaibhn.h"

// Material use: register and form; each line carries a note and the
// quantity used.
class PakaibhnController : public DocumentController
{
    Q_OBJECT
public:
    PakaibhnController();

    model_pakaibhn model;
    TextField *const notesController = field(QStringLiteral("NOTES")); // "Keterangan"

    const Rows &data_pakaibhn_list() const { return rows(); }
    DocumentLines *data_bhn_keranjang() const { return lines(); }
    const Rows &bhnList() const { return items(); }

    QCoro::Task<void> initData_addPakaibhn() { return initAdd(); }
    QCoro::Task<void> initData_editPakaibhn(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> savePakaibhn() { return save(false); }
    QCoro::Task<bool> editPakaibhn() { return save(true); }
    QCoro::Task<bool> deletePakaibhn(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
