#pragma once
// What the screenshot walks share: grabbing the screen, and their main.
#include "config/theme.h"
#include "screen_harness.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <functional>

namespace screenshots {
inline QString &folder()
{
    static QString dir;
    return dir;
}

// Under a real X server the screen itself is grabbed (a widget's own grab
// hides painting faults); offscreen, the window's grab is all there is.
inline void shot(ScreenHarness &h, const QString &name)
{
    QTest::qWait(450); // let the dialog transitions finish
    const QString path = folder() + "/" + name + ".png";
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QCoreApplication::processEvents();
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), path});
    } else {
        h.window->grab().save(path);
    }
}

// The program: the walk writes its PNG files into the folder named first
// (default "screenshots"), with the client's theme and the pinned test environment.
inline int main(int argc, char *argv[], const std::function<void()> &walk)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    applyTheme(app);
    TestEnv env;
    folder() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder());
    walk();
    return 0;
}
} // namespace screenshots
