#pragma once
#include <QString>
#include <QVariant>

namespace output {
// The printed text of a value: numbers as plain decimal text, a missing or
// null value as the empty text (never "null").
QString variantText(const QVariant &v);
} // namespace output
