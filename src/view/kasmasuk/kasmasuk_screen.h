#pragma once
#include "view/document/register_screen.h"

// "Kas Masuk": the register of cash receipts.
class KasMasukScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    KasMasukScreen();
};
