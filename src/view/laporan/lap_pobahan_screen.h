#pragma once
#include "view/common/screen.h"

// "Laporan Purchase Order Bahan" (the list itself arrives with its feature)
class LapPobahanScreen : public Screen
{
    Q_OBJECT
public:
    LapPobahanScreen();

protected:
    void onStart() override;
};
