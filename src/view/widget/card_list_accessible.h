#pragma once
#include <QString>

class QAccessibleInterface;
class QObject;

// The accessible interface of a CardListView (Qt's widget factory knows only
// its own views): a list with one item per row, made when asked for.
QAccessibleInterface *cardListAccessible(const QString &className, QObject *object);
