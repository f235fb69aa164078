#include "main/my_app.h"
#include "core/services.h"
#include "view/base_widget/toast.h"
#include "view/common/navigator.h"
#include "view/common/screen.h"
#include "view/login/login_screen.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
// Opens written files with the system's default application.
class DesktopOpener : public FileOpener
{
public:
    bool open(const QString &filePath) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
    }
};
} // namespace

MyApp::MyApp(ScreenFactory firstScreen, QWidget *parent)
    : QMainWindow(parent), m_previousNotifier(&services::notifier()),
      m_previousOpener(&services::fileOpener())
{
    setWindowTitle(QStringLiteral("Program Pembelian"));
    resize(1280, 800);
    m_nav = new Navigator(this);
    setCentralWidget(m_nav);
    Navigator::setRoot(m_nav);
    // banners and the overlay live over the whole window, above every screen
    m_layer = new NotificationLayer(this);
    services::setNotifier(m_layer);
    m_opener = std::make_unique<DesktopOpener>();
    services::setFileOpener(m_opener.get());
    m_nav->push(firstScreen ? firstScreen() : new LoginScreen());
}

MyApp::~MyApp()
{
    if (&services::notifier() == m_layer)
        services::setNotifier(m_previousNotifier);
    if (&services::fileOpener() == m_opener.get())
        services::setFileOpener(m_previousOpener);
    if (Navigator::root() == m_nav)
        Navigator::setRoot(nullptr);
}
