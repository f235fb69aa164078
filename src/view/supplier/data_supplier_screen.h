#pragma once
#include "view/common/screen.h"

// "Data Supplier" (the list itself arrives with its feature)
class DataSupplierScreen : public Screen
{
    Q_OBJECT
public:
    DataSupplierScreen();

protected:
    void onStart() override;
};
