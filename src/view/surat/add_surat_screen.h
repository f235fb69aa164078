#pragma once
#include "view/document/document_form.h"

// The columns of one delivery-note line: only the quantity can be typed.
struct AddSuratCard
{
    static QList<LineColumn> columns();
};

// "Tambah Surat Jalan" / "Edit Surat Jalan"; lines come from a sales order.
class AddSuratScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddSuratScreen(bool isEdit = false, Row data = Row());
};
