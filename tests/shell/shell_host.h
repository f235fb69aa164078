#pragma once
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/common/screen.h"

#include <QTest>
#include <QWidget>
#include <memory>

// A window with the root navigator, as the application frame has, but
// leaving the recording notifier of the test environment in place.
struct ShellHost
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Navigator *nav = new Navigator(window.get());

    explicit ShellHost(Screen *first)
    {
        window->resize(1280, 800);
        nav->setGeometry(window->rect());
        Navigator::setRoot(nav);
        nav->push(first);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    // the screens go first; what their calls still bring back finds them gone
    ~ShellHost()
    {
        if (Navigator::root() == nav)
            Navigator::setRoot(nullptr);
        window.reset();
        testdetail::settle();
    }
    template <class S>
    S *top() const { return qobject_cast<S *>(nav->top()); }
    QStringList titles() const
    {
        QStringList out;
        for (Screen *s : nav->screens())
            out << (s ? s->metaObject()->className() : "?");
        return out;
    }
};
