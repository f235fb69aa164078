#pragma once
#include "view/common/screen.h"

// "Pembayaran Piutang" (the list itself arrives with its feature)
class DataPiuScreen : public Screen
{
    Q_OBJECT
public:
    DataPiuScreen();

protected:
    void onStart() override;
};
