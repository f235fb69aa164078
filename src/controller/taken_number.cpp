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
// An amount to the sen. A sent value finer than the sen (a sum of quantities,
// "6.125") may be stored rounded either way: 6.12 or 6.13.
bool sameAmount(const QString &sent, const QJsonValue &stored)
{
    const std::optional<Money> a = Money::plain(sent);
    const std::optional<Money> b = Money::fromJson(stored);
    if (!a || !b)
        return false;
    if (*a == *b)
        return true;
    const QString text = sent.trimmed();
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0 || text.size() - dot <= 3)
        return false;
    const QStringView finer = QStringView(text).mid(dot + 3);
    if (std::all_of(finer.begin(), finer.end(), [](QChar c) { return c == u'0'; }))
        return false;
    // cut after the sen (toward zero), and one sen away from zero
    const std::optional<Money> cut = Money::plain(QStringView(text).left(dot + 3));
    if (!cut)
        return false;
    const qint64 away = cut->sen() + (text.startsWith(u'-') ? -1 : 1);
    return b->sen() == cut->sen() || b->sen() == away;
}

bool sameValue(const QString &sent, const QJsonValue &stored, SentShape::As as)
{
    switch (as) {
    case SentShape::As::Amount:
        return sameAmount(sent, stored);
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
