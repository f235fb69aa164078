#pragma once
#include "view/document/register_screen.h"

// "Bank Masuk": the register of bank receipts.
class BankMasukScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    BankMasukScreen();
};
