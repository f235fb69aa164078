#include "config/on_hover_button.h"
#include "config/animated_transform.h"

#include <QEnterEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

OnHoverButton::OnHoverButton(QWidget *child, QWidget *parent) : QWidget(parent), m_child(child)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(child);
    setAttribute(Qt::WA_Hover);
    m_effect = new TransformEffect(this);
    m_effect->setEnabled(false);
    setGraphicsEffect(m_effect);
    m_anim = new QVariantAnimation(this);
    m_anim->setDuration(kDurationMs);
    m_anim->setEasingCurve(QEasingCurve::Linear);
    connect(m_anim, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { applyScale(v.toDouble()); });
}

void OnHoverButton::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    setHovered(true);
}

void OnHoverButton::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    setHovered(false);
}

void OnHoverButton::setHovered(bool h)
{
    if (h == m_hovered)
        return;
    m_hovered = h;
    if (h)
        raise(); // the grown picture stays above its neighbours
    m_anim->stop();
    m_anim->setStartValue(m_scale);
    m_anim->setEndValue(h ? kHoverScale : 1.0);
    m_anim->start();
}

void OnHoverButton::applyScale(double s)
{
    m_scale = s;
    m_effect->setTransform(QTransform::fromScale(s, s));
    // at rest the control draws directly, sharp
    m_effect->setEnabled(s != 1.0);
    // the grown picture reaches past our rect: the parent repaints that area
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(0, 0, width() / 5 + 2, height() / 5 + 2));
}
