#include "view/common/navigator.h"
#include "view/common/screen.h"

#include <QApplication>
#include <QCoroSignal>

namespace {
QPointer<Navigator> g_root;
}

Navigator::Navigator(QWidget *parent) : QStackedWidget(parent) {}

void Navigator::push(Screen *screen, ResultHandler onResult)
{
    if (onResult)
        m_handlers.insert(screen, std::move(onResult));
    // the focus goes straight to the new screen, not first to whatever
    // follows it on the screen that is hidden
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    addWidget(screen);
    setCurrentWidget(screen);
    screen->focusFirst();
    emit stackChanged();
}

QCoro::Task<QVariant> Navigator::pushAndWait(Screen *screen)
{
    push(screen);
    const QVariant result = co_await qCoro(screen, &Screen::poppedFromStack);
    co_return result;
}

void Navigator::pop(const QVariant &result)
{
    Screen *s = top();
    if (!s)
        return;
    removeWidget(s);
    ResultHandler h = m_handlers.take(s);
    if (Screen *under = top()) {
        setCurrentWidget(under);
        // the keyboard is back at the screen's list (its current card) or first field
        under->focusFirst();
    }
    emit stackChanged();
    if (h)
        h(result);
    emit s->poppedFromStack(result);
    s->deleteLater();
}

void Navigator::replace(Screen *screen)
{
    Screen *old = top();
    if (old) {
        removeWidget(old);
        m_handlers.remove(old);
        old->deleteLater();
    }
    addWidget(screen);
    setCurrentWidget(screen);
    screen->focusFirst();
    emit stackChanged();
}

Screen *Navigator::top() const
{
    return count() ? qobject_cast<Screen *>(widget(count() - 1)) : nullptr;
}

QList<Screen *> Navigator::screens() const
{
    QList<Screen *> out;
    for (int i = 0; i < count(); ++i)
        out.append(qobject_cast<Screen *>(widget(i)));
    return out;
}

Navigator *Navigator::of(const QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *n = qobject_cast<Navigator *>(p))
            return n;
    return nullptr;
}

Navigator *Navigator::root()
{
    return g_root;
}
void Navigator::setRoot(Navigator *n)
{
    g_root = n;
}
