#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Independent readers of the files the program writes.
namespace readers {
// the workbook as openpyxl sees it (see tests/tools/read_xlsx.py); empty on failure
QJsonObject xlsx(const QString &path);
// the value of one cell ("B3") of such a workbook, a number as its plain text
QString xlsxCell(const QJsonObject &book, const QString &ref);
// the first n cells of a row (from 1), from column A on
QStringList xlsxRow(const QJsonObject &book, int row, int n);
// pdftotext -layout of the whole file; pages separated by form feeds
QString pdfText(const QString &path);
int pdfPages(const QString &path);
}
