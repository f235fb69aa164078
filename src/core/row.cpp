#include "core/row.h"

#include <QLocale>
#include <QtConcurrent>
#include <cmath>

QString numberText(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    if (v == std::floor(v) && std::fabs(v) < 9e15)
        return QString::number(static_cast<qlonglong>(v));
    // shortest round-trip form, never in exponent form
    QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
    return s;
}

QString valueText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        return numberText(v.toDouble());
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

bool isFlagOne(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return v.toDouble() == 1.0;
    case QJsonValue::String:
        return v.toString().trimmed() == QLatin1String("1");
    case QJsonValue::Bool:
        return v.toBool();
    default:
        return false;
    }
}

void releaseRows(Rows &&rows)
{
    // below this a thread hop costs more than the freeing
    constexpr qsizetype kLarge = 2000;
    if (rows.size() < kLarge) {
        rows = Rows();
        return;
    }
    auto release = [rows = std::move(rows)] {};
    QThreadPool::globalInstance()->start(std::move(release));
}
