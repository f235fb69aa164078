#include "view/document/icons.h"

#include <QFile>

QIcon docIcon(const QString &name)
{
    for (const char *ext : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/assets/images/") + name + QLatin1String(ext);
        if (QFile::exists(path))
            return QIcon(path);
    }
    return QIcon();
}
