#pragma once
#include "controller/document_controller.h"
#include "model/model_terimabhn.h"

// Receipts of materials: register and form. Lines carry quantities only.
// Register, form fields and shared operations: see DocumentController.
class TerimabhnController : public DocumentController
{
    Q_OBJECT
public:
    TerimabhnController();

    model_terimabhn model;
    TextField *keteranganController; // "Keterangan", sent as NOTES

    const Rows &data_terimabhn_list() const { return rows(); }

    QCoro::Task<void> initData_addTerimabhn() { return initAdd(); }
    QCoro::Task<void> initData_editTerimabhn(Row row) { return initEdit(std::move(row)); }
    QCoro::Task<bool> saveTerimabhn() { return save(false); }
    QCoro::Task<bool> editTerimabhn() { return save(true); }
    // role 1 only ("No Access" toast otherwise); a posted receipt is not deleted
    QCoro::Task<bool> deleteTerimabhn(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }

protected:
    QCoro::Task<Rows> fetchList() override;
    QCoro::Task<void> deleteRequest(QString no_bukti) override;
    void clearHeader() override;
    void fillHeader(const Row &row) override;
    void addHeaderValues(DocumentValues &header) const override;
    bool hasMoney() const override { return false; }
    QString partyColumn() const override { return QString(); }
    bool mayDelete(const QString &no_bukti) override;
};
