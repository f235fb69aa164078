#pragma once
#include "output/report_pdf.h"

// The report PDF of seven columns (keys "a" to "g") under the given title:
// cash, bank, payables, purchases and purchase orders.
namespace export_pdf {
QCoro::Task<void> ExportPDF(QStringList headers, QList<PdfRow> rows, QString title);
const QList<output::ReportColumn> &columns();
} // namespace export_pdf
