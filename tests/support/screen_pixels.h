#pragma once
#include <QRect>

class QWidget;

// The share (0 to 1) of a widget's area that its window shows otherwise than
// the widget paints itself: 0 once the window's last repaint left the area as
// painted. It reads the window's own pixels (what a screen grab shows), never
// only the widget's grab(), which paints afresh and so hides stale areas.
// area is in the widget's coordinates; empty means the whole widget.
double unpaintedShare(QWidget *widget, QRect area = {});
