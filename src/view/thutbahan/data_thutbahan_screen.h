#pragma once
#include "view/common/screen.h"

// "Data Transaksi Hutang Bahan" (the list itself arrives with its feature)
class DataThutbahanScreen : public Screen
{
    Q_OBJECT
public:
    DataThutbahanScreen();

protected:
    void onStart() override;
};
