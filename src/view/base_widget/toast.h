#pragma once
#include "core/services.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class QVariantAnimation;

// Shows one notification banner through the installed notifier and returns at once.
void Toast(const QString &title, const QString &message, bool success);

// One banner: title over message, white on green (success) or red, with a close
// button; it goes after its display time, or when closed or swiped away.
class ToastBanner : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDisplayMs = 3000;

    ToastBanner(const QString &title, const QString &message, bool success, QWidget *parent);
    bool success() const { return m_success; }
    QColor background() const;
    QString title() const;
    QString message() const;
    void dismiss();

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_success;
    QLabel *m_title;
    QLabel *m_message;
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

    QPointer<QWidget> m_window;
    LoadingOverlay *m_overlay;
    QList<QPointer<ToastBanner>> m_banners;
    int m_shows = 0;
};
