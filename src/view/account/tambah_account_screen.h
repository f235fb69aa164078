#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Account" / "Edit Account": the account form.
class TambahAccountScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahAccountScreen(bool isEdit, Row dataEdit);
};
