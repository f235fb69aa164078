#pragma once
#include <QColor>
#include <QWidget>

// One legend entry: a filled circle, a gap of 4, the label in bold 16.
class Indicator : public QWidget
{
    Q_OBJECT
public:
    Indicator(const QColor &dotColor, const QString &label, double dotSize, const QColor &labelColor,
              QWidget *parent = nullptr);
    QColor dotColor() const { return m_dotColor; }
    QString label() const { return m_label; }
    double dotSize() const { return m_dotSize; }
    QColor labelColor() const { return m_labelColor; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont labelFont() const;
    QColor m_dotColor;
    QString m_label;
    double m_dotSize;
    QColor m_labelColor;
};
