#include "view/home/indicator.h"
#include "config/theme.h"

#include <QPainter>

Indicator::Indicator(const QColor &dotColor, const QString &label, double dotSize, const QColor &labelColor,
                     QWidget *parent)
    : QWidget(parent), m_dotColor(dotColor), m_label(label), m_dotSize(dotSize), m_labelColor(labelColor)
{
}

QFont Indicator::labelFont() const
{
    return sizedFont(font(), 16, QFont::Bold);
}

QSize Indicator::sizeHint() const
{
    const QFontMetrics fm(labelFont());
    return {int(m_dotSize) + 4 + fm.horizontalAdvance(m_label) + 2, std::max(int(m_dotSize), fm.height())};
}

void Indicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_dotColor);
    p.drawEllipse(QRectF(0, (height() - m_dotSize) / 2.0, m_dotSize, m_dotSize));
    p.setPen(m_labelColor);
    p.setFont(labelFont());
    p.drawText(QRectF(m_dotSize + 4, 0, width() - m_dotSize - 4, height()), Qt::AlignVCenter | Qt::AlignLeft,
               m_label);
}
