#pragma once
#include <QJsonObject>
#include <QString>

// Independent readers of the files the program writes.
namespace readers {
// the workbook as openpyxl sees it (see tests/tools/read_xlsx.py); empty on failure
QJsonObject xlsx(const QString &path);
// pdftotext -layout of the whole file; pages separated by form feeds
QString pdfText(const QString &path);
int pdfPages(const QString &path);
}
