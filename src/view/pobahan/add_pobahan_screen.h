#pragma once
#include "view/document/document_form.h"

// The columns of one purchase-order line: name, unit, note, price and
// quantity can be typed; the amount follows.
struct AddPobahanCard
{
    static QList<LineColumn> columns();
};

// "Tambah Purchase Order Bahan" / "Edit Purchase Order Bahan".
class AddPobahanScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddPobahanScreen(bool isEdit = false, Row data = Row());
};
