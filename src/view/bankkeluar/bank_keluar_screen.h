#pragma once
#include "view/common/screen.h"

// "Bank Keluar" (the list itself arrives with its feature)
class BankKeluarScreen : public Screen
{
    Q_OBJECT
public:
    BankKeluarScreen();

protected:
    void onStart() override;
};
