#pragma once
#include "output/print_service.h"

// Printing through the platform's print dialog; the dialog is always shown
// (on the UI thread), the pages are painted on the writer's thread.
// Installed by the application: services::setPrintService(&PrintDialogService::instance());
class PrintDialogService : public PrintService
{
public:
    static PrintDialogService &instance();
    QCoro::Task<bool> print(QString jobName, QPageLayout layout, PagePainter paint) override;
};
