#pragma once
#include "view/common/screen.h"

// "Data Bahan" (the list itself arrives with its feature)
class DataBahanScreen : public Screen
{
    Q_OBJECT
public:
    DataBahanScreen();

protected:
    void onStart() override;
};
