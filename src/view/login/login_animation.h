#pragma once
#include <QPointer>
#include <QWidget>
#include <QWindow>

class QVariantAnimation;

// The login view's endlessly repeating picture: a delivery of boxes onto a
// growing bar chart, drawn from code (nothing is loaded from the network).
// It stands still while it cannot be seen: its screen hidden, the window
// minimised or off the screen.
class LoginAnimation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 3200;
    explicit LoginAnimation(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {260, 190}; }
    bool isRunning() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // runs only while it can be seen: shown, in a window that is on screen
    void follow();

    QVariantAnimation *m_anim;
    bool m_shown = false;
    QPointer<QWindow> m_window; // the top-level window whose exposure is watched
};
