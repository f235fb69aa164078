#pragma once
#include "view/common/screen.h"

// "Purchase Order Bahan" (the list itself arrives with its feature)
class DataPobahanScreen : public Screen
{
    Q_OBJECT
public:
    DataPobahanScreen();

protected:
    void onStart() override;
};
