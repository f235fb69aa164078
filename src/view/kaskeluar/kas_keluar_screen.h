#pragma once
#include "view/common/screen.h"

// "Kas Keluar" (the list itself arrives with its feature)
class KasKeluarScreen : public Screen
{
    Q_OBJECT
public:
    KasKeluarScreen();

protected:
    void onStart() override;
};
