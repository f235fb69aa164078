#include "config/animated_dialog.h"

#include <QCoroSignal>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// The barrier over the whole window; it swallows clicks and keys.
class Barrier : public QWidget
{
public:
    Barrier(QWidget *window, DialogContent *dialog) : QWidget(window), m_dialog(dialog)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::StrongFocus);
        dialog->setParent(this);
        setGeometry(window->rect());
        window->installEventFilter(this);
        show();
        raise();
        place();
        dialog->show();
        dialog->setFocus();
    }
    void place()
    {
        const QSize hint = m_dialog->sizeHint().expandedTo(m_dialog->minimumSize());
        const QSize s = hint.boundedTo(size());
        m_dialog->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 128));
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parentWidget() && e->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            place();
        }
        return false;
    }
    void mousePressEvent(QMouseEvent *) override {}
    void keyPressEvent(QKeyEvent *) override {}

private:
    DialogContent *m_dialog;
};
}

void showAnimatedDialog_withCallBack(QWidget *context, DialogContent *dialog,
                                     std::function<void(const QVariant &)> callback, bool rotate)
{
    Q_UNUSED(rotate);
    QWidget *window = context ? context->window() : nullptr;
    if (!window) {
        delete dialog;
        return;
    }
    auto *barrier = new Barrier(window, dialog);
    QPointer<Barrier> guard(barrier);
    QObject::connect(dialog, &DialogContent::finished, barrier,
                     [guard, callback = std::move(callback)](const QVariant &result) {
                         if (guard)
                             guard->close();
                         if (callback && result.isValid())
                             callback(result);
                     });
}

void showAnimatedDialog(QWidget *context, DialogContent *dialog)
{
    showAnimatedDialog_withCallBack(context, dialog, {}, false);
}

QCoro::Task<QVariant> showDialogAndWait(QWidget *context, DialogContent *dialog, bool rotate)
{
    QPointer<DialogContent> d(dialog);
    showAnimatedDialog_withCallBack(context, dialog, {}, rotate);
    if (!d)
        co_return QVariant();
    const QVariant result = co_await qCoro(dialog, &DialogContent::finished);
    co_return result;
}
