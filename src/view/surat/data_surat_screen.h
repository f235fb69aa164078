#pragma once
#include "view/common/screen.h"

// "Surat Jalan" (the list itself arrives with its feature)
class DataSuratScreen : public Screen
{
    Q_OBJECT
public:
    DataSuratScreen();

protected:
    void onStart() override;
};
