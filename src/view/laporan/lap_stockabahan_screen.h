#pragma once
#include "view/common/screen.h"

// "Laporan Mutasi Bahan" (the list itself arrives with its feature)
class LapStockabahanScreen : public Screen
{
    Q_OBJECT
public:
    LapStockabahanScreen();

protected:
    void onStart() override;
};
