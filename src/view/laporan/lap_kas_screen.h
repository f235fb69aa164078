#pragma once
#include "view/common/screen.h"

// "Laporan Kas Masuk/Keluar" (the list itself arrives with its feature)
class LapKasScreen : public Screen
{
    Q_OBJECT
public:
    LapKasScreen();

protected:
    void onStart() override;
};
