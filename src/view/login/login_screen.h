#pragma once
#include "view/common/screen.h"

// The login screen (placeholder until the login form lands).
class LoginScreen : public Screen
{
    Q_OBJECT
public:
    LoginScreen();
};
