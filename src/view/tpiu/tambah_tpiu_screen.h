#pragma once
#include "view/master/transaction_look.h"

// "Tambah Transaksi Piutang" / "Edit Transaksi Piutang": one receivable
// transaction; its sale is picked with "Pilih Penjualan".
class TambahTpiuScreen : public MasterFormScreen
{
    Q_OBJECT
public:
    TambahTpiuScreen(bool isEdit, Row editRow);
    // the texts of the receivable transactions' register and form
    static TransactionLook look();
};
