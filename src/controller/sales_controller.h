#pragma once
#include "controller/document_controller.h"

// What the three sales kinds share: the customer's texts and the totals of
// an opened document, and their rules (every role deletes, a posted document
// is deleted like any other, print and export read goods lines with the
// customer's name).
class SalesDocumentController : public DocumentController
{
    Q_OBJECT
public:
    TextField *const kodecController = field(QStringLiteral("KODEC")); // the pickers write
    TextField *const namacController = field(QStringLiteral("NAMAC")); // these four
    TextField *const alamatController = field(QStringLiteral("ALAMAT"));
    TextField *const kotaController = field(QStringLiteral("KOTA"));
    TextField *const notesController = field(QStringLiteral("NOTES"));
    TextField *const total_qtyController = field(QStringLiteral("TOTAL_QTY")); // stored values of an
    TextField *const totalController = field(QStringLiteral("TOTAL"));         // opened document
    TextField *const nettController = field(QStringLiteral("NETT"));           // (shown nowhere)

    DocumentLines *data_brg_keranjang() const { return lines(); }

protected:
    SalesDocumentController(document_model &model, const DocumentKind &kind, DocumentRules rules);
    static DocumentRules salesRules();
};
