#include "view/base_widget/print_dialog_service.h"
#include "output/output_files.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

PrintDialogService &PrintDialogService::instance()
{
    static PrintDialogService service;
    return service;
}

QCoro::Task<bool> PrintDialogService::print(QString jobName, QPageLayout layout, PagePainter paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setPageLayout(layout);
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            co_return false;
    }
    // the page stays as laid out, whatever paper was picked in the dialog
    printer.setPageLayout(layout);
    // The pages are painted on the writer's thread, so the window stays live
    // however long the document; the printer is this frame's until then.
    auto job = [&printer, paint = std::move(paint)] {
        QPainter painter;
        if (!painter.begin(&printer))
            throw OutputError(QStringLiteral("Printer tidak dapat dipakai: ") + printer.printerName());
        try {
            paint(printer, painter);
        } catch (...) {
            printer.abort(); // nothing half-laid-out reaches the printer
            throw;
        }
        painter.end();
    };
    co_await output::onWriterThread(std::move(job));
    co_return true;
}
