#pragma once
#include "controller/document_controller.h"
#include "model/model_surat.h"

// Delivery notes: register, the sale's delivery-note picker rows and the note
// form. Lines come from a sales order; only their quantities are typed.
class SuratController : public DocumentController
{
    Q_OBJECT
public:
    SuratController();

    model_surat model;
    TextField *const nosoController = field(QStringLiteral("NO_SO")); // the order it delivers
    TextField *const kodecController = field(QStringLiteral("KODEC"));
    TextField *const namacController = field(QStringLiteral("NAMAC"));
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    TextField *const total_qtyController = field(QStringLiteral("TOTAL_QTY"));
    TextField *const totalController = field(QStringLiteral("TOTAL"));
    TextField *const nettController = field(QStringLiteral("NETT"));

    // the register rows, also listed by the sale's delivery-note picker
    const Rows &data_surat_list() const { return rows(); }
    DocumentLines *data_brg_keranjang() const { return lines(); }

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
