#pragma once
#include "output/report_pdf.h"

// The memorial journal report: five columns (keys "a" to "e").
namespace export_pdf_2 {
QCoro::Task<void> ExportPDF(QStringList headers, QList<PdfRow> rows);
const QList<output::ReportColumn> &columns();
inline QString title()
{
    return QStringLiteral("Laporan Memorial");
}
} // namespace export_pdf_2
