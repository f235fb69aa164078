#pragma once
// What the screenshot walks share: a shot into the walk's folder, and their main.
#include "config/theme.h"
#include "support/screen_harness.h"

#include <QApplication>

#include <functional>

namespace screenshots {
inline QString &folder()
{
    static QString dir;
    return dir;
}

// what the user sees now, as <folder>/<name>.png
inline void shot(ScreenHarness &h, const QString &name)
{
    grabScreen(h.window.get(), folder() + "/" + name + ".png");
}

// The program: the pinned test environment and the theme, then the walk,
// which writes its PNG files into the folder named first ("screenshots" when
// none) and answers the exit code.
inline int main(int argc, char *argv[], const std::function<int()> &walk)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    applyTheme(app);
    TestEnv env;
    folder() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder());
    return walk();
}

inline int main(int argc, char *argv[], const std::function<void()> &walk)
{
    return main(argc, argv, std::function<int()>([&] {
                    walk();
                    return 0;
                }));
}
} // namespace screenshots
