#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Bahan" / "Edit Bahan": the bahan form.
class TambahBahanScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahBahanScreen(bool isEdit, Row dataEdit);
};
