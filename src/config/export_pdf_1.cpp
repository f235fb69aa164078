#include "config/export_pdf_1.h"

namespace export_pdf_1 {
const QList<output::ReportColumn> &columns()
{
    static const QList<output::ReportColumn> c{
        {2, Qt::AlignLeft, Qt::AlignLeft},
        {2, Qt::AlignLeft, Qt::AlignLeft},
        {4, Qt::AlignLeft, Qt::AlignLeft},
        {2, Qt::AlignLeft, Qt::AlignLeft},
    };
    return c;
}

QCoro::Task<void> ExportPDF(QStringList headers, QList<PdfRow> rows)
{
    return output::writeReport(columns(), title(), std::move(headers), std::move(rows));
}
} // namespace export_pdf_1
