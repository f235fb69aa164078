#include "output/cell_text.h"
#include "core/row.h"

#include <QJsonValue>

namespace output {
QString variantText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble());
    case QMetaType::QJsonValue:
        return valueText(v.toJsonValue());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return v.toString();
    }
}
} // namespace output
