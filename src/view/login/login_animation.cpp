#include "view/login/login_animation.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

LoginAnimation::LoginAnimation(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(190);
    // a frame every 1/kMaxFps s at most: the picture's motion is slow, and
    // each frame costs the whole window a repaint of this rectangle
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval((1000 + kMaxFps - 1) / kMaxFps);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

bool LoginAnimation::isRunning() const
{
    return m_frames.isActive();
}

// A minimised window hides its widgets (a spontaneous hide event); a window
// that the system takes off the screen otherwise is only no longer exposed.
void LoginAnimation::showEvent(QShowEvent *)
{
    m_shown = true;
    QWindow *w = window()->windowHandle();
    if (w != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = w;
        if (w)
            w->installEventFilter(this);
    }
    // what lies beneath changes when any of them moves or is resized
    for (const QPointer<QWidget> &b : std::as_const(m_beneath))
        if (b)
            b->removeEventFilter(this);
    m_beneath.clear();
    for (QWidget *b = parentWidget(); b; b = b->isWindow() ? nullptr : b->parentWidget()) {
        b->installEventFilter(this);
        m_beneath.append(b);
    }
    forgetBackdrop();
    follow();
}

void LoginAnimation::hideEvent(QHideEvent *)
{
    m_shown = false;
    follow();
}

bool LoginAnimation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Expose)
        follow();
    else if (watched != m_window)
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            forgetBackdrop();
            break;
        default:
            break;
        }
    return QWidget::eventFilter(watched, event);
}

bool LoginAnimation::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ScreenChangeInternal:
        forgetBackdrop();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void LoginAnimation::follow()
{
    const bool seen = m_shown && m_window && m_window->isExposed();
    if (!seen) {
        m_frames.stop();
    } else if (!m_frames.isActive()) {
        m_clock.start();
        m_frames.start();
    }
}

void LoginAnimation::forgetBackdrop()
{
    m_backdrop = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (m_backdropPending || !m_shown)
        return;
    // made once the layout has settled, outside any paint
    m_backdropPending = true;
    QTimer::singleShot(0, this, [this] {
        m_backdropPending = false;
        if (m_shown && isVisible())
            makeBackdrop();
    });
}

// What the widgets beneath paint in this rectangle, the outermost first,
// each without its children: the screen's picture and the panel.
void LoginAnimation::makeBackdrop()
{
    const qreal dpr = devicePixelRatioF();
    // opaque, so that a frame copies it in as it stands instead of blending it
    QPixmap backdrop(size() * dpr);
    backdrop.setDevicePixelRatio(dpr);
    backdrop.fill(palette().color(QPalette::Window));
    for (qsizetype i = m_beneath.size() - 1; i >= 0; --i) {
        QWidget *b = m_beneath.at(i);
        if (!b)
            return;
        const QRect here(mapTo(b, QPoint(0, 0)), size());
        b->render(&backdrop, QPoint(), QRegion(here),
                  b->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    m_backdrop = backdrop;
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

namespace {
double ease(double t)
{
    return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * std::numbers::pi);
}
} // namespace

void LoginAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_backdrop.isNull())
        p.drawPixmap(0, 0, m_backdrop);
    const double t =
        m_clock.isValid() ? double(m_clock.elapsed() % kPeriodMs) / kPeriodMs : 0.0;
    draw(p, t);
}

void LoginAnimation::draw(QPainter &p, double t) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // a 260 x 190 drawing, centred
    p.translate((width() - 260) / 2.0, (height() - 190) / 2.0);

    // a soft disc behind everything, breathing
    const double breathe = 1.0 + 0.04 * std::sin(t * 2 * std::numbers::pi);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(130, 95), 88 * breathe, 88 * breathe);

    // the chart: four bars rising one after the other
    const QColor bars[] = {QColor(0x1E, 0xA6, 0xFC), QColor(0x62, 0x3C, 0xEA), QColor(0xFF, 0x9E, 0x0B),
                           QColor(0x1C, 0xAF, 0x82)};
    const double heights[] = {46, 70, 58, 92};
    for (int i = 0; i < 4; ++i) {
        const double grow = ease((t - 0.08 * i) / 0.35) * (1.0 - ease((t - 0.85) / 0.15));
        const double h = 8 + heights[i] * grow;
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(78 + i * 28, 150 - h, 20, h), 4, 4);
    }
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(QRectF(64, 150, 132, 5), 2.5, 2.5);

    // the trend line draws itself over the bars
    const double draw = ease((t - 0.35) / 0.3) * (1.0 - ease((t - 0.85) / 0.15));
    if (draw > 0.01) {
        // the part drawn so far, as a line of that length (no dash to stroke)
        const QPointF pts[] = {{88, 112}, {116, 92}, {144, 100}, {172, 62}};
        double length = 0;
        for (int i = 1; i < 4; ++i)
            length += QLineF(pts[i - 1], pts[i]).length();
        double left = length * std::min(1.0, draw);
        QPolygonF drawn{pts[0]};
        for (int i = 1; i < 4 && left > 0; ++i) {
            const QLineF segment(pts[i - 1], pts[i]);
            drawn << (left >= segment.length() ? pts[i] : segment.pointAt(left / segment.length()));
            left -= segment.length();
        }
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(drawn);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(drawn.last(), 4.5, 4.5);
    }

    // a box drops in from above onto the stack at the left, bouncing once
    const double drop = (t < 0.5) ? ease(t / 0.3) : 1.0 - ease((t - 0.8) / 0.2);
    const double bounce = (t > 0.3 && t < 0.42) ? std::sin((t - 0.3) / 0.12 * std::numbers::pi) * 6 : 0.0;
    const double by = -30 + (118 + 30) * drop - bounce;
    p.setBrush(QColor(0xC8, 0x8B, 0x4A));
    p.drawRoundedRect(QRectF(26, by, 30, 30), 3, 3);
    p.setBrush(QColor(0xE0, 0xAE, 0x6E));
    p.drawRect(QRectF(37, by, 8, 30));
    // the box already on the ground
    p.setBrush(QColor(0xC8, 0x8B, 0x4A));
    p.drawRoundedRect(QRectF(206, 118, 32, 32), 3, 3);
    p.setBrush(QColor(0xE0, 0xAE, 0x6E));
    p.drawRect(QRectF(218, 118, 8, 32));
}
