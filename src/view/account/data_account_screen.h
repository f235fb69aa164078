#pragma once
#include "view/common/screen.h"

// "Data Account" (the list itself arrives with its feature)
class DataAccountScreen : public Screen
{
    Q_OBJECT
public:
    DataAccountScreen();

protected:
    void onStart() override;
};
