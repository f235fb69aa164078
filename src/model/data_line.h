#pragma once
#include "core/money.h"
#include "core/rest.h"

#include <QString>
#include <optional>

// A row whose value has the wrong type for a record field.
class RowFormatError : public RestError
{
public:
    using RestError::RestError;
};

namespace rowread {
// an integer NO_ID (or absent); a text or any other kind throws RowFormatError
std::optional<int> intField(const Row &row, const QString &key);
// a text (or absent); any other kind throws RowFormatError
std::optional<QString> textField(const Row &row, const QString &key);
// a quantity: a number or a text holding a decimal number ("2.5"), none when
// absent; anything else (an unreadable or endless one) throws RowFormatError
std::optional<double> numberField(const Row &row, const QString &key);
// an amount: a number or a text holding a plain decimal ("15000.50"), exact to
// the sen, none when absent; anything else (an unreadable one, or one past
// what an amount holds) throws RowFormatError
std::optional<Money> amountField(const Row &row, const QString &key);
} // namespace rowread
