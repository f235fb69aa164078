#pragma once
#include "view/common/screen.h"

// "Laporan Memorial" (the list itself arrives with its feature)
class LapMemoScreen : public Screen
{
    Q_OBJECT
public:
    LapMemoScreen();

protected:
    void onStart() override;
};
