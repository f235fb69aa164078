#pragma once
#include "view/common/screen.h"

// "Data Customer" (the list itself arrives with its feature)
class DataCustomerScreen : public Screen
{
    Q_OBJECT
public:
    DataCustomerScreen();

protected:
    void onStart() override;
};
