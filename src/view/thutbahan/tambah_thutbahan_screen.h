#pragma once
#include "view/master/master_form_screen.h"

// "Tambah Transaksi Hutang Bahan" / "Edit Transaksi Hutang Bahan": one
// payable transaction; its purchase is picked with "Pilih Beli Bahan".
class TambahThutbahanScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahThutbahanScreen(bool isEdit, Row data);
};
