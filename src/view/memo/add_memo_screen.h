#pragma once
#include "view/document/document_form.h"

// The columns of one journal line: the account's name, the description and
// the two amounts can be typed.
struct AddMemoCard
{
    static QList<LineColumn> columns();
};

// "Tambah Memorial" / "Edit Memorial".
class AddMemoScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddMemoScreen(bool isEdit = false, Row data = Row());
};
