#pragma once
#include "view/common/screen.h"

// "Penerimaan Bahan" (the list itself arrives with its feature)
class TerimabhnScreen : public Screen
{
    Q_OBJECT
public:
    TerimabhnScreen();

protected:
    void onStart() override;
};
