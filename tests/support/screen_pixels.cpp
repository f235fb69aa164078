#include "support/screen_pixels.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

double unpaintedShare(QWidget *widget, QRect area)
{
    if (area.isEmpty())
        area = widget->rect();
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, area.topLeft());
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage painted = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != painted.size() || shown.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // a little leeway for antialiased edges
            const int d = std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                          std::abs(qBlue(a[x]) - qBlue(b[x]));
            if (d > 24)
                ++differing;
        }
    }
    return double(differing) / double(qint64(shown.width()) * shown.height());
}
