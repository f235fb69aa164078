#pragma once
#include "view/document/document_form.h"

// The columns of one receipt line: name, unit, note and quantity can be typed.
struct AddTerimabhnCard
{
    static QList<LineColumn> columns();
};

// "Tambah Penerimaan Bahan" / "Edit Penerimaan Bahan".
class AddTerimabhnScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddTerimabhnScreen(bool isEdit = false, Row data = Row());
};
