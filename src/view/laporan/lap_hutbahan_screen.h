#pragma once
#include "view/common/screen.h"

// "Laporan Pembayaran Hutang Bahan" (the list itself arrives with its feature)
class LapHutbahanScreen : public Screen
{
    Q_OBJECT
public:
    LapHutbahanScreen();

protected:
    void onStart() override;
};
