#pragma once
#include "view/common/screen.h"

// "Laporan Bank Masuk/Keluar" (the list itself arrives with its feature)
class LapBankScreen : public Screen
{
    Q_OBJECT
public:
    LapBankScreen();

protected:
    void onStart() override;
};
