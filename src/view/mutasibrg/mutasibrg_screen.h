#pragma once
#include "view/common/screen.h"

// "Koreksi Stok Barang" (the list itself arrives with its feature)
class MutasibrgScreen : public Screen
{
    Q_OBJECT
public:
    MutasibrgScreen();

protected:
    void onStart() override;
};
