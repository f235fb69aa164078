#pragma once
#include <QMainWindow>
#include <functional>

class Navigator;
class Screen;

// The application frame: the window, its navigation stack and the
// notification layer over every screen.
class MyApp : public QMainWindow
{
    Q_OBJECT
public:
    using ScreenFactory = std::function<Screen *()>;
    // firstScreen defaults to the login screen
    explicit MyApp(ScreenFactory firstScreen = {}, QWidget *parent = nullptr);
    ~MyApp() override;
    Navigator *navigator() const { return m_nav; }

private:
    Navigator *m_nav;
};
