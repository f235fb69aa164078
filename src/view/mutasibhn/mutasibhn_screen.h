#pragma once
#include "view/common/screen.h"

// "Koreksi Stok Bahan" (the list itself arrives with its feature)
class MutasibhnScreen : public Screen
{
    Q_OBJECT
public:
    MutasibhnScreen();

protected:
    void onStart() override;
};
