#pragma once
#include "view/document/register_screen.h"

// "Bank Keluar": the register of bank payments.
class BankKeluarScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    BankKeluarScreen();
};
