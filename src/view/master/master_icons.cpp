#include "view/master/master_icons.h"
#include "config/theme.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {
QIcon bundledOr(const char *name, const std::function<void(QPainter &)> &draw)
{
    const QString path = QStringLiteral(":/assets/images/%1.svg").arg(QLatin1String(name));
    if (QFile::exists(path))
        return QIcon(path);
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pm);
}
} // namespace

namespace master_icons {
QIcon add()
{
    return bundledOr("ic_add", [](QPainter &p) {
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QRectF(6, 6, 52, 52));
        p.drawLine(QPointF(32, 18), QPointF(32, 46));
        p.drawLine(QPointF(18, 32), QPointF(46, 32));
    });
}

QIcon edit()
{
    return bundledOr("ic_edit", [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::primary);
        QPainterPath pen;
        pen.moveTo(44, 8);
        pen.lineTo(56, 20);
        pen.lineTo(22, 54);
        pen.lineTo(8, 56);
        pen.lineTo(10, 42);
        pen.closeSubpath();
        p.drawPath(pen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(13, 51), 3, 3);
    });
}

QIcon remove()
{
    return bundledOr("ic_hapus", [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::red);
        p.drawRoundedRect(QRectF(14, 18, 36, 40), 4, 4);
        p.drawRect(QRectF(8, 10, 48, 6));
        p.drawRect(QRectF(24, 4, 16, 6));
    });
}

QIcon search()
{
    return bundledOr("ic_search", [](QPainter &p) {
        p.setPen(QPen(palette::grey.darker(150), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(8, 8, 34, 34));
        p.drawLine(QPointF(38, 38), QPointF(56, 56));
    });
}
} // namespace master_icons
