#pragma once
#include "view/common/screen.h"

// "Bank Masuk" (the list itself arrives with its feature)
class BankMasukScreen : public Screen
{
    Q_OBJECT
public:
    BankMasukScreen();

protected:
    void onStart() override;
};
