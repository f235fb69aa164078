#pragma once
#include "view/common/screen.h"

// "Transaksi Penjualan" (the list itself arrives with its feature)
class DataJualScreen : public Screen
{
    Q_OBJECT
public:
    DataJualScreen();

protected:
    void onStart() override;
};
