#pragma once
#include <QCoroTask>
#include <QPointer>
#include <QTransform>
#include <QVariant>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QVariantAnimation;
class TransformEffect;

// A dialog's content: it closes itself with a result through done().
class DialogContent : public QWidget
{
    Q_OBJECT
public:
    explicit DialogContent(QWidget *parent = nullptr) : QWidget(parent) {}
    // closes the dialog; an invalid QVariant means "no value"
    void done(const QVariant &result = {}) { emit finished(result); }

    // Escape answers as this button does, its safe answer (none: Escape does nothing)
    void setEscapeButton(QAbstractButton *button);
    QAbstractButton *escapeButton() const;
    // Escape closes the dialog with no value (a choice that has no safe answer of its own)
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    bool escapeCloses() const { return m_escapeCloses; }
    // what has the focus once the dialog opens (none: the dialog's barrier)
    void setFirstFocus(QWidget *w) { m_firstFocus = w; }
    QWidget *firstFocus() const { return m_firstFocus; }

signals:
    void finished(const QVariant &result);

private:
    QPointer<QObject> m_escape;
    QPointer<QWidget> m_firstFocus;
    bool m_escapeCloses = false;
};

// The entry and exit transitions, as functions of the progress p (0 to 1).
namespace dialog_transition {
inline constexpr int kDurationMs = 300;
inline constexpr double kPerspective = 0.0006;
// the flip: turned about the left edge from pi to 2 pi
double flipAngle(double p);
// invisible for the first half, then an elastic rise, never above 1
double flipOpacity(double p);
double elasticOut(double t, double period = 0.4);
// perspective (row 3, column 2 = kPerspective) times a turn about the Y axis,
// with the origin at the top-left corner
QTransform flipTransform(double angle);
// the scale-fade: scaled by p about the centre of a box of the given size
QTransform scaleAboutCentre(double p, const QSizeF &size);
} // namespace dialog_transition

// The modal layer of one dialog: a black barrier at 50 % over the whole
// window that swallows clicks and keys, with the dialog centred on it.
class DialogBarrier : public QWidget
{
    Q_OBJECT
public:
    DialogBarrier(QWidget *window, DialogContent *dialog, bool rotate);
    ~DialogBarrier() override;
    // the barrier a dialog is shown on (nullptr when none)
    static DialogBarrier *of(const QWidget *dialog);

    DialogContent *dialog() const { return m_dialog; }
    bool rotates() const { return m_rotate; }
    double progress() const { return m_progress; }
    // entered completely and not closing: the dialog's buttons take clicks
    bool isSettled() const;
    bool isClosing() const { return m_closing; }
    // runs the exit transition and removes the layer; the first call counts
    void closeWith(const QVariant &result);

signals:
    void closedWith(const QVariant &result);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseDoubleClickEvent(QMouseEvent *) override {}
    void wheelEvent(QWheelEvent *) override {}
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();
    void apply(double p);
    // the transform effect while the dialog moves; none once it has settled
    void setTransition(bool on);

    DialogContent *m_dialog;
    bool m_rotate;
    bool m_closing = false;
    double m_progress = 0.0;
    TransformEffect *m_effect = nullptr;
    QVariantAnimation *m_anim;
    QPointer<QWidget> m_previousFocus;
};

// Shows the dialog modally over the barrier (a click on it does nothing) and
// returns at once. When the dialog closes with a value, the callback runs with
// it. rotate picks the flip transition over the scale-fade.
void showAnimatedDialog_withCallBack(QWidget *context, DialogContent *dialog,
                                     std::function<void(const QVariant &)> callback, bool rotate);
void showAnimatedDialog(QWidget *context, DialogContent *dialog);
// The same, awaited: completes with the dialog's result (invalid for none).
QCoro::Task<QVariant> showDialogAndWait(QWidget *context, DialogContent *dialog, bool rotate);
