#pragma once
#include <QMainWindow>
#include <functional>
#include <memory>

class FileOpener;
class Navigator;
class NotificationLayer;
class Notifier;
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
    NotificationLayer *notifications() const { return m_layer; }

private:
    Navigator *m_nav;
    NotificationLayer *m_layer;
    std::unique_ptr<FileOpener> m_opener;
    // the seams that were installed before this frame, put back when it goes
    Notifier *m_previousNotifier;
    FileOpener *m_previousOpener;
};
