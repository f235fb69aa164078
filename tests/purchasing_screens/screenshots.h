#pragma once
// What the screenshot walks share: a shot into the walk's folder, and their main.
#include "screen_harness.h"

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

// The program: the walk writes its PNG files into the folder named first.
inline int main(int argc, char *argv[], const std::function<void()> &walk)
{
    return screenshotMain(argc, argv, [&](const QString &dir) {
        folder() = dir;
        walk();
    });
}
} // namespace screenshots
