#pragma once
#include "view/document/register_screen.h"

// The look of a journal card: its description, its debit and its credit.
struct MemoCard
{
    static RegisterLook look();
};

// "Memorial": the register of memorial journal entries.
class MemoScreen : public DocumentRegisterScreen
{
    Q_OBJECT
public:
    MemoScreen();
};
