#pragma once
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

// An icon of the bundled images by its base name ("ic_add"), whichever of
// the drawn forms is bundled.
QIcon docIcon(const QString &name);

// An app bar action: the bundled icon with its text beside it, in white on
// the blue bar or in the dark text colour on a light one.
QToolButton *appBarAction(const QString &text, const QString &iconName, QWidget *parent, bool light);
