#pragma once
#include <QGraphicsEffect>
#include <QTransform>

// Draws a widget (and its children) through a transform and an opacity,
// without touching its geometry or its input: the dialog transitions and
// the hover growth use it. The transform is in the widget's own coordinates.
class TransformEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit TransformEffect(QObject *parent = nullptr) : QGraphicsEffect(parent) {}
    void setTransform(const QTransform &t);
    void setOpacity(double o);
    QTransform transform() const { return m_transform; }
    double opacity() const { return m_opacity; }
    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QTransform m_transform;
    double m_opacity = 1.0;
};
