#include "config/animated_transform.h"

#include <QPainter>

void TransformEffect::setTransform(const QTransform &t)
{
    m_transform = t;
    updateBoundingRect();
    update();
}

void TransformEffect::setOpacity(double o)
{
    m_opacity = o;
    update();
}

QRectF TransformEffect::boundingRectFor(const QRectF &rect) const
{
    return m_transform.mapRect(rect).united(rect);
}

void TransformEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0.0)
        return;
    QPoint offset;
    const QPixmap pm = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pm.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(painter->opacity() * std::min(1.0, m_opacity));
    painter->setWorldTransform(m_transform, true);
    painter->drawPixmap(offset, pm);
    painter->restore();
}
