#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Customer" / "Edit Customer": the customer form.
class TambahCustomerScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahCustomerScreen(bool isEdit, Row dataEdit);
};
