#pragma once
#include "view/common/screen.h"

// "Pembayaran Hutang Bahan" (the list itself arrives with its feature)
class DataHutbahanScreen : public Screen
{
    Q_OBJECT
public:
    DataHutbahanScreen();

protected:
    void onStart() override;
};
