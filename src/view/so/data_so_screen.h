#pragma once
#include "view/document/register_screen.h"

// The look of a sales-order card.
struct SoCard
{
    static RegisterLook look();
};

// "Sales Order": the register of sales orders.
class DataSoScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataSoScreen();
};
