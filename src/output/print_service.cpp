#include "output/print_service.h"
#include "output/output_files.h"

namespace {

// Printing needs the dialog of the views library; until the application
// installs it, every print fails with a clear message.
class NoPrinting : public PrintService
{
public:
    QCoro::Task<bool> print(QString, QPageLayout, PagePainter) override
    {
        throw OutputError(QStringLiteral("Layanan cetak belum tersedia"));
        co_return false;
    }
};

NoPrinting g_noPrinting;
PrintService *g_print = &g_noPrinting;

} // namespace

namespace services {
PrintService &printService()
{
    return *g_print;
}
void setPrintService(PrintService *p)
{
    g_print = p ? p : &g_noPrinting;
}
} // namespace services
