#pragma once
#include "controller/sales_controller.h"
#include "model/model_surat.h"

// Delivery notes: register, the sale's delivery-note picker rows and the note
// form. Lines come from a sales order; only their quantities are typed.
class SuratController : public SalesDocumentController
{
    Q_OBJECT
public:
    SuratController();

    model_surat model;
    TextField *const nosoController = field(QStringLiteral("NO_SO")); // the order it delivers

    // the register rows, also listed by the sale's delivery-note picker
    const Rows &data_surat_list() const { return rows(); }

    // the picker's search (every note for ""): replaces the register rows; notifies
    QCoro::Task<Rows> selectData(QString cari);

    QCoro::Task<void> initData_addSurat() { return initAdd(); }
    QCoro::Task<void> initData_editSurat(Row row) { return initEdit(std::move(row)); }
    // fill the note from a sales order's row: NO_SO, customer code and name
    // from the row, and the lines replaced by the order's lines with their
    // prices and quantities (kept as they were when they cannot be read)
    QCoro::Task<void> importDataFromSO(Row row);
    QCoro::Task<bool> saveSurat() { return save(false); }
    QCoro::Task<bool> editSurat() { return save(true); }
    QCoro::Task<bool> deleteSurat(QString no_bukti) { return deleteDocument(std::move(no_bukti)); }
};
