#pragma once
#include "view/document/document_form.h"

// The columns of one sales-order line: name, unit, note, price and
// quantity can be typed; the amount follows.
struct AddSoCard
{
    static QList<LineColumn> columns();
};

// "Tambah Sales Order" / "Edit Sales Order".
class AddSoScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddSoScreen(bool isEdit = false, Row data = Row());
};
