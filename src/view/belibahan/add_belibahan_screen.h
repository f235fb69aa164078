#pragma once
#include "view/document/document_form.h"

// The columns of one purchase line: only price and quantity can be typed.
struct AddBelibahanCard
{
    static QList<LineColumn> columns();
};

// "Tambah Pembelian Bahan" / "Edit Pembelian Bahan"; lines come from an order.
class AddBelibahanScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddBelibahanScreen(bool isEdit = false, Row data = Row());
};
