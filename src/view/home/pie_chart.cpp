#include "view/home/pie_chart.h"
#include "config/theme.h"
#include "view/home/indicator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
QHBoxLayout *legendRow(QWidget *parent, const QString &a, const QColor &ca, const QString &b,
                       const QColor &cb)
{
    const QColor grey(0x9E, 0x9E, 0x9E);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    row->addWidget(new Indicator(ca, a, 14, grey, parent), 1);
    row->addWidget(new Indicator(cb, b, 14, grey, parent), 1);
    return row;
}
} // namespace

PieChartWidget::PieChartWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statisticsCard"));
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);

    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 16, 0, 16);
    col->setSpacing(0);
    auto *header = new QHBoxLayout();
    header->setContentsMargins(32, 0, 32, 0);
    auto *title = new QLabel(QStringLiteral("Statistics"), this);
    title->setFont(sizedFont(title->font(), 16, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    auto *more = new QLabel(this);
    more->setObjectName(QStringLiteral("statisticsMore"));
    more->setPixmap(imagePixmap(QStringLiteral("ic_more2"), 20));
    header->addWidget(more);
    col->addLayout(header);

    auto *empty = new QLabel(QStringLiteral("Tidak ada data"), this);
    empty->setObjectName(QStringLiteral("statisticsEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setFont(sizedFont(empty->font(), 14));
    empty->setStyleSheet(QStringLiteral("color: #BDBDBD;"));
    col->addWidget(empty, 1);

    col->addLayout(legendRow(this, QStringLiteral("Order Pembelian"), QColor(0x1E, 0xA6, 0xFC),
                             QStringLiteral("Order Penjualan"), QColor(0x62, 0x3C, 0xEA)));
    col->addSpacing(8);
    col->addLayout(legendRow(this, QStringLiteral("Pembelian"), QColor(0xFF, 0x9E, 0x0B),
                             QStringLiteral("Penjualan"), QColor(0x1C, 0xAF, 0x82)));
}

void PieChartWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(path, Qt::white);
}
