#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Supplier" / "Edit Supplier": the supplier form.
class TambahSupplierScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahSupplierScreen(bool isEdit, Row dataEdit);
};
