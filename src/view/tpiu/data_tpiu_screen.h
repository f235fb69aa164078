#pragma once
#include "view/common/screen.h"

// "Data Transaksi Piutang" (the list itself arrives with its feature)
class DataTpiuScreen : public Screen
{
    Q_OBJECT
public:
    DataTpiuScreen();

protected:
    void onStart() override;
};
