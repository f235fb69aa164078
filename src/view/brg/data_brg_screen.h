#pragma once
#include "view/common/screen.h"

// "Data Barang" (the list itself arrives with its feature)
class DataBrgScreen : public Screen
{
    Q_OBJECT
public:
    DataBrgScreen();

protected:
    void onStart() override;
};
