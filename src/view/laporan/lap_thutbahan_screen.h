#pragma once
#include "view/common/screen.h"

// "Laporan Transaksi Hutang Bahan" (the list itself arrives with its feature)
class LapThutbahanScreen : public Screen
{
    Q_OBJECT
public:
    LapThutbahanScreen();

protected:
    void onStart() override;
};
