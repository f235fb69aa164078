#pragma once
#include "core/services.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QTimer;
class QWindow;
class QVariantAnimation;

// Shows one notification banner through the installed notifier and returns at once.
void Toast(const QString &title, const QString &message, bool success);

// One banner: title over message, white on green (success) or red, with a close
// button; it goes after its display time, or when closed or swiped away.
// Clicks on it, but for its close button, reach what lies beneath: a banner
// over an app bar action does not swallow the retry meant for it.
class ToastBanner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDisplayMs = 3000;

    // parent is the window; the close button lies over the banner as a
    // widget of its own, the only part that takes clicks
    ToastBanner(const QString &title, const QString &message, bool success, QWidget *parent);
    ~ToastBanner() override;
    bool success() const { return m_success; }
    QColor background() const;
    QString title() const;
    QString message() const;
    QToolButton *closeButton() const { return m_close; }
    void dismiss();
    // raises the banner and its close button above the window's other children
    void bringToFront();

    // a drag that started on the banner, in global coordinates: sideways
    // either way or upwards; far enough, it dismisses the banner
    void dragStart(QPoint global);
    void dragMove(QPoint global);
    void dragEnd(QPoint global);

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent *) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void placeClose();
    bool m_success;
    QLabel *m_title;
    QLabel *m_message;
    QPointer<QToolButton> m_close;
    QPoint m_pressAt;
    QPoint m_homePos;
    bool m_dragging = false;
    bool m_gone = false;
};

// The busy indicator over a dimmed backdrop; it takes every click.
class LoadingOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void mousePressEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseDoubleClickEvent(QMouseEvent *) override {}
    void wheelEvent(QWheelEvent *) override {}

private:
    QVariantAnimation *m_spin;
};

// The notification layer over one window: timed banners and the loading
// overlay, which outlive the screens beneath them. While the overlay is
// shown, the window takes neither mouse nor keyboard input.
class NotificationLayer : public QObject, public Notifier
{
    Q_OBJECT
public:
    explicit NotificationLayer(QWidget *window);
    ~NotificationLayer() override;

    void toast(const QString &title, const QString &message, bool success) override;
    void showLoading() override;
    void closeAllLoading() override;

    bool isLoading() const { return m_shows > 0; }
    LoadingOverlay *overlay() const { return m_overlay; }
    QList<ToastBanner *> banners() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void layoutBanners();
    void raiseAbove();
    bool blocks(QObject *receiver, QEvent *e) const;
    bool isBannerPart(const QWidget *w) const;
    // the window's mouse events, seen once each before any widget: a press
    // on a banner starts a swipe while the press itself goes on beneath
    void watchSwipes();
    void followSwipe(QMouseEvent *e);

    QPointer<QWidget> m_window;
    LoadingOverlay *m_overlay;
    QList<QPointer<ToastBanner>> m_banners;
    QPointer<QWindow> m_watched;
    QPointer<ToastBanner> m_swiped;
    int m_shows = 0;
};
