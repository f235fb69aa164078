#pragma once
// The program of a screen benchmark: an application on the offscreen platform
// (unless one is named, as under a reader's session), the tests' environment,
// and a manager logged in, whose screens offer every action.
#include "bench_support.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "support/test_env.h"

#include <QApplication>

namespace bench {

// (App: the application's class, a QApplication)
template <class App = QApplication> int runAsManager(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Jakarta");
    App app(argc, argv);
    TestEnv env;
    ctrl<LoginController>()->role_staff = 1;
    return run(argc, argv);
}

} // namespace bench
