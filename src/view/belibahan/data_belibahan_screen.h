#pragma once
#include "view/document/register_screen.h"

// The look of a purchase card.
struct BelibahanCard
{
    static RegisterLook look();
};

// "Pembelian Bahan": the register of material purchases.
class DataBelibahanScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataBelibahanScreen();
};
