#pragma once
#include "view/document/register_screen.h"

// The look of a purchase-order card.
struct PobahanCard
{
    static RegisterLook look();
};

// "Purchase Order Bahan": the register of material purchase orders.
class DataPobahanScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataPobahanScreen();
};
