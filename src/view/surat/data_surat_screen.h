#pragma once
#include "view/document/register_screen.h"

// The look of a delivery-note card: its amount is the total quantity.
struct SuratCard
{
    static RegisterLook look();
};

// "Surat Jalan": the register of delivery notes.
class DataSuratScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    DataSuratScreen();
};
