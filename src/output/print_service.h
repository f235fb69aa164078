#pragma once
#include <QCoroTask>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// Paints a whole document onto an open painter; calls device.newPage()
// between pages. May be called more than once for one job, and off the UI
// thread: it may read only what it holds by value.
using PagePainter = std::function<void(QPagedPaintDevice &device, QPainter &painter)>;

// Hands a document to the platform's printing. The views install the one
// with the print dialog; tests install a recorder.
class PrintService
{
public:
    virtual ~PrintService() = default;
    // true when printed, false when the user cancelled; throws std::exception on failure
    virtual QCoro::Task<bool> print(QString jobName, QPageLayout layout, PagePainter paint) = 0;
};

namespace services {
PrintService &printService();
// Install a replacement (not owned); nullptr restores the default, which
// fails until a real one is installed.
void setPrintService(PrintService *p);
} // namespace services
