#pragma once
#include "view/common/screen.h"

// "Memorial" (the list itself arrives with its feature)
class MemoScreen : public Screen
{
    Q_OBJECT
public:
    MemoScreen();

protected:
    void onStart() override;
};
