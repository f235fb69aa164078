#pragma once
#include "output/report_pdf.h"

// The material stock movement report: four columns (keys "a" to "d").
namespace export_pdf_1 {
QCoro::Task<void> ExportPDF(QStringList headers, QList<PdfRow> rows);
const QList<output::ReportColumn> &columns();
inline QString title()
{
    return QStringLiteral("Laporan Mutasi Bahan");
}
} // namespace export_pdf_1
