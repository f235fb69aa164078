#include "view/base_widget/toast.h"
#include "config/theme.h"
#include "view/common/accessible.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

void Toast(const QString &title, const QString &message, bool success)
{
    services::notifier().toast(title, message, success);
}

// ---- ToastBanner -----------------------------------------------------------

ToastBanner::ToastBanner(const QString &title, const QString &message, bool success, QWidget *parent)
    : QWidget(parent), m_success(success)
{
    setObjectName(QStringLiteral("toastBanner"));
    // a reader hears the banner as it shows: a notification of its title and
    // text (what a screen reader says when it appears, wherever the focus is)
    setAccessibleRole(this, QAccessible::Notification);
    setAccessibleName(saidTogether({title, message}));
    setFixedWidth(360);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 8, 10);
    row->setSpacing(8);
    auto *texts = new QVBoxLayout();
    texts->setSpacing(2);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("toastTitle"));
    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("toastMessage"));
    m_message->setWordWrap(true);
    // an empty message still keeps its (empty) second line
    m_message->setMinimumHeight(m_message->fontMetrics().height());
    m_title->setFont(sizedFont(m_title->font(), 15, QFont::Bold));
    m_message->setFont(sizedFont(m_message->font(), 13));
    for (QLabel *l : {m_title, m_message})
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    texts->addWidget(m_title);
    texts->addWidget(m_message);
    row->addLayout(texts, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *close = new QToolButton(parent);
    m_close = close;
    close->setObjectName(QStringLiteral("toastClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setToolTip(QStringLiteral("Close"));
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; background: transparent;"
                                        " font-size: 14px; padding: 4px; }"));
    close->adjustSize();
    close->hide();
    // the texts keep clear of the close button that lies over this corner
    row->addSpacing(close->width());
    connect(close, &QToolButton::clicked, this, &ToastBanner::dismiss);
    QTimer::singleShot(kDisplayMs, this, &ToastBanner::dismiss);
    // the height that the wrapped message needs at the banner's width
    int h = row->hasHeightForWidth() ? row->totalHeightForWidth(width()) : -1;
    if (h <= 0)
        h = row->totalSizeHint().height();
    setFixedHeight(h);
    row->setGeometry(rect());
}

ToastBanner::~ToastBanner()
{
    delete m_close;
}

QColor ToastBanner::background() const
{
    return m_success ? palette::green : palette::red;
}
QString ToastBanner::title() const
{
    return m_title->text();
}
QString ToastBanner::message() const
{
    return m_message->text();
}

void ToastBanner::dismiss()
{
    if (m_gone)
        return;
    m_gone = true;
    hide();
    emit dismissed();
    deleteLater();
}

void ToastBanner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(path, background());
}

void ToastBanner::placeClose()
{
    if (!m_close)
        return;
    // where the layout's right and top margins put it
    m_close->move(geometry().right() - 8 - m_close->width() + 1, geometry().top() + 10);
}

void ToastBanner::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    placeClose();
}

void ToastBanner::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeClose();
}

void ToastBanner::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    placeClose();
    if (m_close) {
        m_close->show();
        m_close->raise();
    }
}

void ToastBanner::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (m_close)
        m_close->hide();
}

void ToastBanner::bringToFront()
{
    raise();
    if (m_close)
        m_close->raise();
}

void ToastBanner::dragStart(QPoint global)
{
    m_pressAt = global;
    m_homePos = pos();
    m_dragging = true;
}

void ToastBanner::dragMove(QPoint global)
{
    if (!m_dragging)
        return;
    const QPoint d = global - m_pressAt;
    // sideways either way, upwards only
    move(m_homePos + QPoint(d.x(), std::min(0, d.y())));
}

void ToastBanner::dragEnd(QPoint global)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const QPoint d = global - m_pressAt;
    if (std::abs(d.x()) > width() / 4 || d.y() < -height() / 2)
        dismiss();
    else
        move(m_homePos);
}

// ---- LoadingOverlay --------------------------------------------------------

LoadingOverlay::LoadingOverlay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    hide();
}

void LoadingOverlay::showEvent(QShowEvent *)
{
    m_spin->start();
}
void LoadingOverlay::hideEvent(QHideEvent *)
{
    m_spin->stop();
}

void LoadingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    const QPointF c = QRectF(rect()).center();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - 40, c.y() - 40, 80, 80), 12, 12);
    QPen pen(palette::primary, 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF arc(c.x() - 20, c.y() - 20, 40, 40);
    const int start = -int(m_spin->currentValue().toDouble() * 16);
    p.drawArc(arc, start, 270 * 16);
}

// ---- NotificationLayer -----------------------------------------------------

NotificationLayer::NotificationLayer(QWidget *window) : QObject(window), m_window(window)
{
    m_overlay = new LoadingOverlay(window);
    window->installEventFilter(this);
}

NotificationLayer::~NotificationLayer()
{
    qApp->removeEventFilter(this);
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void NotificationLayer::watchSwipes()
{
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    if (!handle || handle == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = handle;
    handle->installEventFilter(this);
}

void NotificationLayer::followSwipe(QMouseEvent *e)
{
    const QPoint global = e->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
        m_swiped = nullptr;
        for (ToastBanner *b : banners()) {
            const QRect area(m_window->mapToGlobal(b->pos()), b->size());
            const QToolButton *c = b->closeButton();
            const bool onClose = c && QRect(m_window->mapToGlobal(c->pos()), c->size()).contains(global);
            if (b->isVisible() && area.contains(global) && !onClose) {
                m_swiped = b;
                b->dragStart(global);
                break;
            }
        }
    } else if (e->type() == QEvent::MouseMove && m_swiped) {
        m_swiped->dragMove(global);
    } else if (e->type() == QEvent::MouseButtonRelease && m_swiped) {
        const QPointer<ToastBanner> b = m_swiped;
        m_swiped = nullptr;
        b->dragEnd(global);
    }
}

QList<ToastBanner *> NotificationLayer::banners() const
{
    QList<ToastBanner *> out;
    for (const auto &b : m_banners)
        if (b)
            out.append(b);
    return out;
}

void NotificationLayer::toast(const QString &title, const QString &message, bool success)
{
    if (!m_window)
        return;
    watchSwipes();
    auto *b = new ToastBanner(title, message, success, m_window);
    m_banners.prepend(b);
    connect(b, &ToastBanner::dismissed, this, [this] { layoutBanners(); });
    b->show();
    layoutBanners();
}

void NotificationLayer::layoutBanners()
{
    m_banners.removeIf([](const QPointer<ToastBanner> &b) { return !b || b->isHidden(); });
    if (!m_window)
        return;
    int y = 16;
    for (const auto &b : std::as_const(m_banners)) {
        b->move(m_window->width() - b->width() - 16, y);
        b->bringToFront();
        y += b->height() + 8;
    }
}

void NotificationLayer::raiseAbove()
{
    if (m_shows > 0)
        m_overlay->raise();
    layoutBanners();
}

void NotificationLayer::showLoading()
{
    if (!m_window)
        return;
    if (m_shows++ == 0) {
        qApp->installEventFilter(this);
        m_overlay->setGeometry(m_window->rect());
        m_overlay->show();
    }
    // above dialogs opened since; banners stay readable above it
    m_overlay->raise();
    layoutBanners();
}

void NotificationLayer::closeAllLoading()
{
    if (m_shows == 0)
        return;
    m_shows = 0;
    qApp->removeEventFilter(this);
    m_overlay->hide();
}

bool NotificationLayer::blocks(QObject *receiver, QEvent *e) const
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    default:
        return false;
    }
    auto *w = qobject_cast<QWidget *>(receiver);
    if (!w || w->window() != m_window)
        return false;
    // a banner can still be closed while the overlay is shown
    const bool isKey = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                       e->type() == QEvent::ShortcutOverride || e->type() == QEvent::Shortcut;
    if (!isKey && isBannerPart(w))
        return false;
    return true;
}

bool NotificationLayer::isBannerPart(const QWidget *w) const
{
    for (const auto &b : m_banners)
        if (b && (b == w || b->closeButton() == w || b->isAncestorOf(w)))
            return true;
    return false;
}

bool NotificationLayer::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_watched) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
            e->type() == QEvent::MouseButtonRelease)
            followSwipe(static_cast<QMouseEvent *>(e));
        return false;
    }
    if (o == m_window && e->type() == QEvent::Resize) {
        m_overlay->setGeometry(m_window->rect());
        layoutBanners();
        return false;
    }
    if (o == m_window && e->type() == QEvent::ChildAdded) {
        // a dialog opened later must not cover the overlay or the banners
        QTimer::singleShot(0, this, &NotificationLayer::raiseAbove);
        return false;
    }
    if (m_shows > 0 && blocks(o, e)) {
        e->accept();
        return true;
    }
    return false;
}
