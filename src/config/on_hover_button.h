#pragma once
#include <QWidget>

class QVariantAnimation;
class TransformEffect;

// Wraps a button, card or tile: while the pointer is over it, it is drawn
// 1.1 times as large about its top-left corner. Each change runs linearly
// over 200 ms from wherever the scale is, so leaving mid-way reverses
// smoothly. Clicks reach the wrapped control unchanged.
class OnHoverButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDurationMs = 200;
    static constexpr double kHoverScale = 1.1;

    explicit OnHoverButton(QWidget *child, QWidget *parent = nullptr);
    QWidget *child() const { return m_child; }
    bool hovered() const { return m_hovered; }
    double scale() const { return m_scale; }
    QVariantAnimation *animation() const { return m_anim; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void setHovered(bool h);
    void applyScale(double s);

    QWidget *m_child;
    bool m_hovered = false;
    double m_scale = 1.0;
    TransformEffect *m_effect;
    QVariantAnimation *m_anim;
};
