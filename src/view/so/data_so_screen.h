#pragma once
#include "view/common/screen.h"

// "Sales Order" (the list itself arrives with its feature)
class DataSoScreen : public Screen
{
    Q_OBJECT
public:
    DataSoScreen();

protected:
    void onStart() override;
};
