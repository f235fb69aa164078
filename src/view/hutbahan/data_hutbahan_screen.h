#pragma once
#include "view/document/register_screen.h"

// The look of a payment card: the supplier, the total, and the delivered
// mark in place of the delete icon once the payment is posted.
struct HutbahanCard
{
    static RegisterLook look();
};

// "Pembayaran Hutang Bahan": the register of payable payments.
class DataHutbahanScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataHutbahanScreen();
};
