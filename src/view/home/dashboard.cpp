#include "view/home/dashboard.h"
#include "config/theme.h"
#include "view/home/pie_chart.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

DashboardCard::DashboardCard(const QString &title, const QString &image, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dashboardCard"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 40));
    setGraphicsEffect(shadow);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(16, 20, 16, 20);
    col->setSpacing(6);
    auto *img = new QLabel(this);
    img->setPixmap(imagePixmap(image, 50));
    img->setAlignment(Qt::AlignCenter);
    col->addWidget(img);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("cardTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(sizedFont(m_title->font(), 15));
    col->addWidget(m_title);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QStringLiteral("cardCount"));
    m_count->setAlignment(Qt::AlignCenter);
    m_count->setFont(sizedFont(m_count->font(), 24, QFont::DemiBold));
    col->addWidget(m_count);
    auto *inc = new QLabel(QStringLiteral("Increased 0%"), this);
    inc->setObjectName(QStringLiteral("cardIncrease"));
    inc->setAlignment(Qt::AlignCenter);
    inc->setFont(sizedFont(inc->font(), 12));
    inc->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    col->addWidget(inc);
}

QString DashboardCard::title() const
{
    return m_title->text();
}
QString DashboardCard::countText() const
{
    return m_count->text();
}
void DashboardCard::setCount(int n)
{
    m_count->setText(QString::number(n));
}

void DashboardCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    p.drawPath(path);
}

DashboardRow::DashboardRow(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    // room below for a card grown by the hover (the gap after the row shrinks by it)
    row->setContentsMargins(32, 0, 32, kGrowRoom);
    row->setSpacing(32);
}

void DashboardRow::addCard(QWidget *wrapped, DashboardCard *card)
{
    layout()->addWidget(wrapped);
    m_wrapped.append(wrapped);
    m_cards.append(card);
}

void DashboardRow::fitTo(int width)
{
    const int w = cardWidth(width);
    for (QWidget *c : std::as_const(m_wrapped))
        c->setFixedWidth(w);
}

Dashboard::Dashboard(QWidget *cardRow, QWidget *parent) : QScrollArea(parent), m_row(cardRow)
{
    // no Tab stop of its own: nothing in it takes the keyboard
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("dashboard"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget();
    m_content->setObjectName(QStringLiteral("dashboardContent"));
    m_content->setStyleSheet(QStringLiteral("QWidget#dashboardContent { background: white; }"));
    auto *col = new QVBoxLayout(m_content);
    col->setContentsMargins(0, 32, 0, 0);
    col->setSpacing(0);
    col->addWidget(cardRow);
    col->addSpacing(32 - DashboardRow::kGrowRoom);
    m_stats = new PieChartWidget(m_content);
    auto *statsRow = new QHBoxLayout();
    statsRow->setContentsMargins(32, 0, 32, 16);
    statsRow->addWidget(m_stats);
    col->addLayout(statsRow);
    col->addStretch(1);
    setWidget(m_content);
    viewport()->installEventFilter(this);
}

bool Dashboard::eventFilter(QObject *o, QEvent *e)
{
    if (o == viewport() && e->type() == QEvent::Resize)
        fit();
    return QScrollArea::eventFilter(o, e);
}

void Dashboard::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    fit();
}

void Dashboard::fit()
{
    // sized from the visible width, so a shown scroll bar never clips a card
    const int w = viewport()->width();
    if (auto *row = qobject_cast<DashboardRow *>(m_row))
        row->fitTo(w);
    m_stats->setFixedHeight(std::max(0, w - 64));
}
