#pragma once
#include "view/document/document_form.h"

// The columns of one sale line: price and quantity can be typed.
struct AddJualCard
{
    static QList<LineColumn> columns();
};

// "Tambah Penjualan" / "Edit Penjualan"; lines come from a delivery note.
class AddJualScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddJualScreen(bool isEdit = false, Row data = Row());
};
