#include "config/export_pdf.h"

namespace export_pdf {
const QList<output::ReportColumn> &columns()
{
    static const QList<output::ReportColumn> c{
        {2, Qt::AlignLeft, Qt::AlignLeft},       {2, Qt::AlignLeft, Qt::AlignLeft},
        {3, Qt::AlignLeft, Qt::AlignLeft},       {3, Qt::AlignLeft, Qt::AlignLeft},
        {2, Qt::AlignHCenter, Qt::AlignHCenter}, {1, Qt::AlignHCenter, Qt::AlignRight},
        {2, Qt::AlignRight, Qt::AlignRight},
    };
    return c;
}

QCoro::Task<void> ExportPDF(QStringList headers, QList<PdfRow> rows, QString title)
{
    return output::writeReport(columns(), std::move(title), std::move(headers), std::move(rows));
}
} // namespace export_pdf
