#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Barang" / "Edit Barang": the barang form.
class TambahBrgScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahBrgScreen(bool isEdit, Row dataEdit);
};
