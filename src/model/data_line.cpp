#include "model/data_line.h"

#include <cmath>
#include <limits>

namespace rowread {
std::optional<int> intField(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // beyond the range of int a cast would give a wrong id
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        throw RowFormatError(QStringLiteral("Kolom %1 bukan bilangan bulat").arg(key));
    return static_cast<int>(v.toDouble());
}

std::optional<double> numberField(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isDouble())
        return v.toDouble();
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!v.isString() || !ok || !std::isfinite(d))
        throw RowFormatError(QStringLiteral("Angka tidak valid di kolom %1: %2").arg(key, valueText(v)));
    return d;
}

std::optional<Money> amountField(const Row &row, const QString &key)
{
    const QJsonValue v = row.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const std::optional<Money> m = Money::fromJson(v);
    if (!m)
        throw RowFormatError(QStringLiteral("Angka tidak valid di kolom %1: %2").arg(key, valueText(v)));
    return m;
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
} // namespace rowread
