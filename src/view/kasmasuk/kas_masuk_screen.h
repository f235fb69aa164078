#pragma once
#include "view/common/screen.h"

// "Kas Masuk" (the list itself arrives with its feature)
class KasMasukScreen : public Screen
{
    Q_OBJECT
public:
    KasMasukScreen();

protected:
    void onStart() override;
};
