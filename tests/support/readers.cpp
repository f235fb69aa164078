#include "support/readers.h"

#include <QJsonDocument>
#include <QProcess>

namespace readers {
QJsonObject xlsx(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral(PEMBELIAN_TEST_PYTHON),
            {QStringLiteral(PEMBELIAN_TEST_TOOLS) + "/read_xlsx.py", path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "read_xlsx failed:" << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QString xlsxCell(const QJsonObject &book, const QString &ref)
{
    const QJsonValue v = book.value("cells").toObject().value(ref).toObject().value("value");
    return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
}

QStringList xlsxRow(const QJsonObject &book, int row, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << xlsxCell(book, QString(QChar('A' + i)) + QString::number(row));
    return out;
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000))
        return -1;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}
}
