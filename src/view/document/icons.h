#pragma once
#include <QIcon>
#include <QString>

// An icon of the bundled images by its base name ("ic_add"), whichever of
// the drawn forms is bundled.
QIcon docIcon(const QString &name);
