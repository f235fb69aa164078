#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Independent readers of the files the program writes.
namespace readers {
// the workbook as openpyxl sees it (see tests/tools/read_xlsx.py); empty on failure
QJsonObject xlsx(const QString &path);
// the text of one cell of such a workbook ("B3"); a number as its shortest text
QString xlsxCell(const QJsonObject &book, const QString &ref);
// the first n cells of one row, from column A
QStringList xlsxRow(const QJsonObject &book, int row, int n);
// pdftotext -layout of the whole file; pages separated by form feeds
QString pdfText(const QString &path);
int pdfPages(const QString &path);
}
