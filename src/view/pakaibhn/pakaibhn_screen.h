#pragma once
#include "view/document/register_screen.h"

struct PakaibhnCard
{
    static RegisterLook look();
};

// "Pemakaian Bahan": the register of material use documents.
class PakaibhnScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    PakaibhnScreen();
};
