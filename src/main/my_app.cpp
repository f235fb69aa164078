#include "main/my_app.h"
#include "view/common/navigator.h"
#include "view/common/screen.h"
#include "view/login/login_screen.h"

MyApp::MyApp(ScreenFactory firstScreen, QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Program Pembelian"));
    resize(1280, 800);
    m_nav = new Navigator(this);
    setCentralWidget(m_nav);
    Navigator::setRoot(m_nav);
    m_nav->push(firstScreen ? firstScreen() : new LoginScreen());
}

MyApp::~MyApp()
{
    if (Navigator::root() == m_nav)
        Navigator::setRoot(nullptr);
}
