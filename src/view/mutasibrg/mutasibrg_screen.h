#pragma once
#include "view/document/register_screen.h"

struct MutasibrgCard
{
    static RegisterLook look();
};

// "Koreksi Stok Barang": the register of goods stock corrections.
class MutasibrgScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    MutasibrgScreen();
};
