#include "view/login/login_screen.h"

#include <QVBoxLayout>

LoginScreen::LoginScreen() : Screen(QStringLiteral("Login"), false)
{
    bodyLayout()->addWidget(new QLabel(QStringLiteral("PROGRAM PEMBELIAN DEMO")));
}
