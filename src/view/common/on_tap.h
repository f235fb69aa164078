#pragma once
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace detail {
class TapFilter : public QObject
{
public:
    TapFilter(QWidget *w, std::function<void()> tap) : QObject(w), m_tap(std::move(tap)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_tap();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_tap;
};
} // namespace detail

// Runs tap on a left click released over w, also while w is read-only (a
// picker or a date fills it); the click still reaches w.
inline void onTap(QWidget *w, std::function<void()> tap)
{
    w->installEventFilter(new detail::TapFilter(w, std::move(tap)));
}
