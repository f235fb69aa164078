#pragma once
#include "view/document/register_screen.h"

// The look of a sale card: its amount is the net amount.
struct JualCard
{
    static RegisterLook look();
};

// "Transaksi Penjualan": the register of sales.
class DataJualScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataJualScreen();
};
