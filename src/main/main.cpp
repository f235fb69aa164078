#include "config/theme.h"
#include "core/registry.h"
#include "core/settings.h"
#include "main/init.h"
#include "main/my_app.h"
#include "output/print_service.h"
#include "view/base_widget/print_dialog_service.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Settings::kApplicationName));
    QApplication::setOrganizationName(QString::fromLatin1(Settings::kApplicationName));

    Settings::instance().load();
    init(); // registers the factories; completes at once
    applyTheme(app);
    services::setPrintService(&PrintDialogService::instance());

    ControllerScope scope(controllerScopeEntries());
    ControllerScope::setCurrent(&scope);
    MyApp frame;
    frame.show();
    const int rc = app.exec();
    ControllerScope::setCurrent(nullptr);
    return rc;
}
