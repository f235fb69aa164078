#pragma once
#include "view/common/screen.h"

// "Pembelian Bahan" (the list itself arrives with its feature)
class DataBelibahanScreen : public Screen
{
    Q_OBJECT
public:
    DataBelibahanScreen();

protected:
    void onStart() override;
};
