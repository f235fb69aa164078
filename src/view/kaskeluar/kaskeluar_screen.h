#pragma once
#include "view/document/register_screen.h"

// "Kas Keluar": the register of cash payments.
class KasKeluarScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    KasKeluarScreen();
};
