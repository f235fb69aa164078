#pragma once
#include "view/document/document_form.h"

// What tells one stock document's form from another.
struct StockFormTexts
{
    QString addTitle;
    QString editTitle;
    QString successMessage;
    QList<LineColumn> columns;
    QString codeKey = QStringLiteral("KD_BHN"); // the offered items' code and name
    QString nameKey = QStringLiteral("NA_BHN");
};

// The form every stock document shares: number, date and note over the item
// search (code, name, unit), its lines and "Total Qty : ".
FormLook stockForm(DocumentController *c, TextField *notes, StockFormTexts texts);

// The columns of one correction line: name, unit, quantity, recorded and
// counted stock can be typed. Goods lines carry their own code and name
// under the same headings.
struct AddMutasibhnCard
{
    static QList<LineColumn> columns(const QString &codeKey = QStringLiteral("KD_BHN"),
                                     const QString &nameKey = QStringLiteral("NA_BHN"));
};

// "Tambah Koreksi Stok Bahan" / "Edit Koreksi Stok Bahan".
class AddMutasibhnScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddMutasibhnScreen(bool isEdit = false, Row data = Row());
};
