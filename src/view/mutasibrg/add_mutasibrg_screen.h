#pragma once
#include "view/document/document_form.h"

// The columns of one goods correction line (the material headings, over the
// goods' code and name).
struct AddMutasibrgCard
{
    static QList<LineColumn> columns();
};

// "Tambah Koreksi Stok Barang" / "Edit Koreksi Stok Barang".
class AddMutasibrgScreen : public DocumentFormScreen
{
    Q_OBJECT
public:
    explicit AddMutasibrgScreen(bool isEdit = false, Row data = Row());
};
