#pragma once
#include "view/document/document_form.h"

// The columns of one payment line: the purchase, then its note, its total
// and the amount paid, which can be typed.
struct AddHutbahanCard
{
    static QList<LineColumn> columns();
};

// "Tambah Pembayaran Hutang Bahan" / "Edit Pembayaran Hutang Bahan".
class AddHutbahanScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddHutbahanScreen(bool isEdit = false, Row data = Row());
};
