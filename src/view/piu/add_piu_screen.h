#pragma once
#include "view/document/document_form.h"

// The columns of one payment line: the sale, then its note, its total and
// the amount paid, which can be typed.
struct AddPiuCard
{
    static QList<LineColumn> columns();
};

// "Tambah Pembayaran Piutang" / "Edit Pembayaran Piutang".
class AddPiuScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddPiuScreen(bool isEdit = false, Row editRow = Row());
};
