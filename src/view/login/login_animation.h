#pragma once
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// The login view's endlessly repeating picture: a delivery of boxes onto a
// growing bar chart, drawn from code (nothing is loaded from the network).
// It stands still while it cannot be seen: its screen hidden, the window
// minimised or off the screen. A frame paints only its own rectangle, over a
// copy of what lies beneath it, at no more than kMaxFps frames a second.
class LoginAnimation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 3200;
    static constexpr int kMaxFps = 25;
    explicit LoginAnimation(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {260, 190}; }
    bool isRunning() const;
    // what lies beneath it is copied, and frames paint only its own rectangle
    bool hasBackdrop() const { return !m_backdrop.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *) override;

private:
    // runs only while it can be seen: shown, in a window that is on screen
    void follow();
    // the copy of what lies beneath is gone: until it is made anew, the
    // widgets beneath paint under each frame
    void forgetBackdrop();
    void makeBackdrop();
    void draw(QPainter &p, double t) const;

    QTimer m_frames;
    QElapsedTimer m_clock; // since the picture started
    bool m_shown = false;
    QPointer<QWindow> m_window;         // the top-level window whose exposure is watched
    QList<QPointer<QWidget>> m_beneath; // the widgets it lies on, watched for moves and resizes
    QPixmap m_backdrop;
    bool m_backdropPending = false;
};
