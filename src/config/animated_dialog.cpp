#include "config/animated_dialog.h"
#include "config/animated_transform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoroSignal>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

namespace dialog_transition {
double flipAngle(double p)
{
    return std::numbers::pi + p * std::numbers::pi;
}

double elasticOut(double t, double period)
{
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (std::numbers::pi * 2.0) / period) + 1.0;
}

double flipOpacity(double p)
{
    if (p < 0.5)
        return 0.0;
    const double t = std::min(1.0, (p - 0.5) * 2.0);
    return std::clamp(elasticOut(t), 0.0, 1.0);
}

QTransform flipTransform(double angle)
{
    // (x, y, 0, 1) -> rotateY -> (x cos a, y, -x sin a); the perspective entry
    // gives w = 1 + kPerspective * z
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QTransform(c, 0.0, -kPerspective * s, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
}

QTransform scaleAboutCentre(double p, const QSizeF &size)
{
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    return QTransform::fromTranslate(-cx, -cy) * QTransform::fromScale(p, p) *
           QTransform::fromTranslate(cx, cy);
}
} // namespace dialog_transition

namespace {
const char *kBarrierProperty = "_dialogBarrier";
}

void DialogContent::setEscapeButton(QAbstractButton *button)
{
    m_escape = button;
}

QAbstractButton *DialogContent::escapeButton() const
{
    return qobject_cast<QAbstractButton *>(m_escape.data());
}

DialogBarrier::DialogBarrier(QWidget *window, DialogContent *dialog, bool rotate)
    : QWidget(window), m_dialog(dialog), m_rotate(rotate)
{
    setObjectName(QStringLiteral("dialogBarrier"));
    setFocusPolicy(Qt::StrongFocus);
    // where the keyboard waits when the dialog has no field of its own: named as the dialog
    setAccessibleName(dialog->accessibleName());
    m_previousFocus = QApplication::focusWidget();
    dialog->setParent(this);
    dialog->setProperty(kBarrierProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    dialog->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setGeometry(window->rect());
    window->installEventFilter(this);

    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(dialog_transition::kDurationMs);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    connect(m_anim, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { apply(v.toDouble()); });
    connect(m_anim, &QVariantAnimation::finished, this, [this] {
        if (m_closing) {
            hide();
            deleteLater();
            if (m_previousFocus)
                m_previousFocus->setFocus();
            return;
        }
        apply(1.0);
        m_dialog->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });

    apply(0.0);
    show();
    raise();
    place();
    dialog->show();
    // the keyboard starts in the dialog: at its safe answer or first field
    if (QWidget *first = dialog->firstFocus())
        first->setFocus(Qt::OtherFocusReason);
    else
        setFocus();
    m_anim->start();
}

DialogBarrier::~DialogBarrier() = default;

DialogBarrier *DialogBarrier::of(const QWidget *dialog)
{
    if (!dialog)
        return nullptr;
    return qobject_cast<DialogBarrier *>(dialog->property(kBarrierProperty).value<QObject *>());
}

bool DialogBarrier::isSettled() const
{
    return !m_closing && m_anim->state() != QAbstractAnimation::Running && m_progress >= 1.0;
}

void DialogBarrier::setTransition(bool on)
{
    if (on == (m_effect != nullptr))
        return;
    if (on) {
        m_effect = new TransformEffect(m_dialog);
        m_dialog->setGraphicsEffect(m_effect);
    } else {
        // Taken off, not merely disabled: the toolkit then repaints the whole
        // dialog. A disabled effect only repaints the barrier, and the opaque
        // parts of the dialog (list and calendar views) would keep the last
        // frame of the transition, or the screen beneath, until they change.
        m_effect = nullptr;
        m_dialog->setGraphicsEffect(nullptr);
    }
}

void DialogBarrier::apply(double p)
{
    m_progress = p;
    // a settled dialog draws directly, sharp
    setTransition(p < 1.0);
    if (!m_effect) {
        update();
        return;
    }
    if (m_rotate) {
        m_effect->setTransform(dialog_transition::flipTransform(dialog_transition::flipAngle(p)));
        m_effect->setOpacity(dialog_transition::flipOpacity(p));
    } else {
        m_effect->setTransform(dialog_transition::scaleAboutCentre(p, m_dialog->size()));
        m_effect->setOpacity(p);
    }
    update();
}

void DialogBarrier::closeWith(const QVariant &result)
{
    if (m_closing)
        return;
    m_closing = true;
    m_dialog->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    emit closedWith(result);
    // the exit runs the entry backwards, from wherever it is
    const double from = m_progress;
    m_anim->stop();
    m_anim->setStartValue(from);
    m_anim->setEndValue(0.0);
    m_anim->setDuration(int(dialog_transition::kDurationMs * from));
    m_anim->start();
}

void DialogBarrier::place()
{
    const QSize hint = m_dialog->sizeHint().expandedTo(m_dialog->minimumSize());
    const QSize s = hint.boundedTo(size());
    m_dialog->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    if (!m_rotate)
        apply(m_progress);
}

void DialogBarrier::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // the barrier fades in and out with the dialog
    p.fillRect(rect(), QColor(0, 0, 0, int(std::round(128 * m_progress))));
}

bool DialogBarrier::eventFilter(QObject *o, QEvent *e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        place();
    }
    return false;
}

void DialogBarrier::keyPressEvent(QKeyEvent *e)
{
    // every key stays here; Escape gives the dialog's safe answer
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !m_closing) {
        if (QAbstractButton *b = m_dialog->escapeButton(); b && b->isEnabled())
            b->click();
        else if (m_dialog->escapeCloses())
            m_dialog->done();
    }
}

bool DialogBarrier::focusNextPrevChild(bool next)
{
    // Tab stays inside the dialog
    QWidget *start = QApplication::focusWidget();
    QWidget *w = start ? start : this;
    for (int i = 0; i < 1000; ++i) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            break;
        if (m_dialog->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void showAnimatedDialog_withCallBack(QWidget *context, DialogContent *dialog,
                                     std::function<void(const QVariant &)> callback, bool rotate)
{
    QWidget *window = context ? context->window() : nullptr;
    if (!window) {
        delete dialog;
        return;
    }
    auto *barrier = new DialogBarrier(window, dialog, rotate);
    QObject::connect(dialog, &DialogContent::finished, barrier,
                     [barrier](const QVariant &result) { barrier->closeWith(result); });
    QObject::connect(barrier, &DialogBarrier::closedWith, barrier,
                     [callback = std::move(callback)](const QVariant &result) {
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
