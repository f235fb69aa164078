#include "model/data_line.h"

#include <cmath>

namespace rowread {
std::optional<int> intField(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
        throw RowFormatError(QStringLiteral("Kolom %1 bukan bilangan bulat").arg(key));
    return static_cast<int>(v.toDouble());
}

std::optional<QString> textField(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        throw RowFormatError(QStringLiteral("Kolom %1 bukan teks").arg(key));
    return v.toString();
}
}
