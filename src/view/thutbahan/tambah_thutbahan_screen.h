#pragma once
#include "view/master/transaction_look.h"

// "Tambah Transaksi Hutang Bahan" / "Edit Transaksi Hutang Bahan": one
// payable transaction; its purchase is picked with "Pilih Beli Bahan".
class TambahThutbahanScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahThutbahanScreen(bool isEdit, Row data);
    // the texts of the payable transactions' register and form
    static TransactionLook look();
};
