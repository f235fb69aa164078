#pragma once
#include "view/document/register_screen.h"

// The look of a receipt card: its note, its quantity, the delivered mark.
struct TerimabhnCard
{
    static RegisterLook look();
};

// "Penerimaan Bahan": the register of material receipts.
class TerimabhnScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    TerimabhnScreen();
};
