#pragma once
#include "view/common/screen.h"

// "Pemakaian Bahan" (the list itself arrives with its feature)
class PakaibhnScreen : public Screen
{
    Q_OBJECT
public:
    PakaibhnScreen();

protected:
    void onStart() override;
};
