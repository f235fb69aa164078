#include "view/document/icons.h"

#include <QFile>
#include <QToolButton>

QIcon docIcon(const QString &name)
{
    for (const char *ext : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/assets/images/") + name + QLatin1String(ext);
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}

QToolButton *appBarAction(const QString &text, const QString &iconName, QWidget *parent, bool light)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setIcon(docIcon(iconName));
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QToolButton { border: none; color: %1; font-size: 14px; padding: 4px 8px; }")
            .arg(light ? QStringLiteral("rgba(0,0,0,222)") : QStringLiteral("white")));
    return b;
}
