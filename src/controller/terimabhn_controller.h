#pragma once
#include "controller/document_controller.h"
#include "model/model_terimabhn.h"

// Receipts of materials: register and form. Lines carry quantities only;
// deleting is for role 1 and a posted receipt stays.
class TerimabhnController : public DocumentController
{
    Q_OBJECT
public:
    TerimabhnController();

    model_terimabhn model;
    TextField *const keteranganController = field(QStringLiteral("NOTES")); // "Keterangan"

    const Rows &data_terimabhn_list() const { return rows(); }
    DocumentLines *data_bhn_keranjang() const { return lines(); }
    const Rows &bhnList() const { return items(); }

    QCoro::Task<void> initData_addTerimabhn() { return initAdd(); }
    QCoro::Task<void> initData_editTerimabhn(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveTerimabhn() { return save(false); }
    QCoro::Task<bool> editTerimabhn() { return save(true); }
    QCoro::Task<bool> deleteTerimabhn(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    bool offersItems() const override { return true; }
    QCoro::Task<Rows> fetchItems(bool edit) override;
};
