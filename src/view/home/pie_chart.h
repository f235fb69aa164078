#pragma once
#include <QWidget>

class QLabel;

// The "Statistics" card: a header, "Tidak ada data" (no figures are read for
// it) and the fixed legend. Square: its height follows its width.
class PieChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PieChartWidget(QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }
    QSize sizeHint() const override { return {600, 600}; }

protected:
    void paintEvent(QPaintEvent *) override;
};
