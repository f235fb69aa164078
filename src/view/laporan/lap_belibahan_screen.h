#pragma once
#include "view/common/screen.h"

// "Laporan Pembelian Bahan" (the list itself arrives with its feature)
class LapBelibahanScreen : public Screen
{
    Q_OBJECT
public:
    LapBelibahanScreen();

protected:
    void onStart() override;
};
