#pragma once
#include "view/document/document_form.h"

// The columns of one material use line: name, unit, note and quantity can
// be typed.
struct AddPakaibhnCard
{
    static QList<LineColumn> columns();
};

// "Tambah Pemakaian Bahan" / "Edit Pemakaian Bahan".
class AddPakaibhnScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddPakaibhnScreen(bool isEdit = false, Row data = Row());
};
