#pragma once
#include <QCoroTask>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>
#include <functional>

class Screen;

// The navigation stack: full-page screens pushed, popped and replaced.
class Navigator : public QStackedWidget
{
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);

    using ResultHandler = std::function<void(const QVariant &)>;
    // The handler runs with the screen's result when it pops (an empty QVariant for none).
    void push(Screen *screen, ResultHandler onResult = {});
    QCoro::Task<QVariant> pushAndWait(Screen *screen);
    void pop(const QVariant &result = {});
    void replace(Screen *screen);

    Screen *top() const;
    int depth() const { return count(); }
    QList<Screen *> screens() const;

    // the navigator a widget lives in (nullptr when none)
    static Navigator *of(const QWidget *w);
    // the application's navigator (set by the frame)
    static Navigator *root();
    static void setRoot(Navigator *n);

signals:
    void stackChanged();

private:
    QHash<Screen *, ResultHandler> m_handlers;
};
