#pragma once
#include "view/document/form_kind.h"
#include "view/document/register_kind.h"

class DocumentController;
class SupplierDocumentController;
class TextField;

// The parts of a register and a form that every material document's
// controller answers the same way.
RegisterHooks documentRegisterHooks(DocumentController *c);
void fillFormHooks(FormKind &kind, DocumentController *c);

// Header fields every material document shares.
FormField numberField(DocumentController *c, int row);
FormField dateField(DocumentController *c, int row);
FormField dueDateField(SupplierDocumentController *c, int row);
FormField textField(const QString &label, TextField *field, FormField::ReadOnly readOnly, int row, int stretch = 1);

// Line columns every material document shares.
LineColumn numberColumn();
LineColumn codeColumn(int stretch);
LineColumn textColumn(const QString &title, int stretch, const QString &hint, std::optional<QString> DataBhn::*member,
                      bool editable, bool totalsOnEdit = false);
LineColumn priceColumn();
LineColumn qtyColumn(int stretch);
LineColumn amountColumn();

// The card value of a money column as rupiah.
QString rowRupiah(const Row &row, const QString &key);
