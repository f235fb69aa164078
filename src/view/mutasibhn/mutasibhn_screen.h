#pragma once
#include "view/document/register_screen.h"

// The card every stock document shares: its note and its total quantity as
// received, the delivered mark of a posted document.
RegisterLook stockLook(const QString &title, std::function<Screen *(bool isEdit, const Row &row)> form);

struct MutasibhnCard
{
    static RegisterLook look();
};

// "Koreksi Stok Bahan": the register of material stock corrections.
class MutasibhnScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    MutasibhnScreen();
};
