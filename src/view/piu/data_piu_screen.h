#pragma once
#include "view/document/register_screen.h"

// The look of a payment card: the customer, the total, and the delivered
// mark in place of the delete icon once the payment is posted.
struct PiuCard
{
    static RegisterLook look();
};

// "Pembayaran Piutang": the register of receivable payments.
class DataPiuScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataPiuScreen();
};
