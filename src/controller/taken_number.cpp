#include "controller/taken_number.h"
#include "core/money.h"
#include "core/services.h"
#include "model/document_model.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

void tellTaken(const QString &label, const QString &number)
{
    services::notifier().toast(u"Peringatan !"_s, label + u" '"_s + number + u"' sudah ada"_s, false);
}

QCoro::Task<bool> refuseTakenNumber(QCoro::Task<Rows> lookup, QString number, QString label, QString column)
{
    const Rows found = co_await std::move(lookup);
    const bool taken = std::any_of(found.cbegin(), found.cend(), [&](const Row &r) {
        return column.isEmpty() || rowText(r, column) == number;
    });
    if (taken)
        tellTaken(label, number);
    co_return taken;
}

namespace {
bool sameValue(const QString &sent, const QJsonValue &stored, SentShape::As as)
{
    switch (as) {
    case SentShape::As::Amount: {
        const std::optional<Money> a = Money::plain(sent);
        const std::optional<Money> b = Money::fromJson(stored);
        return a && b && *a == *b;
    }
    case SentShape::As::Date: {
        const QDate a = document::rowDate(QJsonValue(sent));
        return a.isValid() && a == document::rowDate(stored);
    }
    case SentShape::As::Text:
        break;
    }
    return valueText(stored).trimmed() == sent.trimmed();
}
} // namespace

bool holdsSent(const Row &stored, const Form &sent, const SentShape &shape)
{
    QSet<QString> compared;
    for (const auto &[key, value] : sent) {
        const auto it = std::find_if(shape.keys.cbegin(), shape.keys.cend(),
                                     [&key](const SentShape::Key &k) { return k.key == key; });
        const QString column = it != shape.keys.cend() ? it->column : key;
        if (!stored.contains(column))
            continue;
        if (!sameValue(value, stored.value(column), it != shape.keys.cend() ? it->as : SentShape::As::Text))
            return false;
        compared.insert(key);
    }
    return std::all_of(shape.required.cbegin(), shape.required.cend(), [&](const QStringList &group) {
        return std::any_of(group.cbegin(), group.cend(),
                           [&](const QString &k) { return compared.contains(k); });
    });
}
