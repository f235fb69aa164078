#include "controller/taken_number.h"
#include "core/services.h"
#include "model/document_model.h"

#include <algorithm>
#include <cmath>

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
bool sameValue(const QString &sent, const QJsonValue &stored)
{
    const QString text = valueText(stored);
    if (text == sent)
        return true;
    bool sentNumber = false;
    bool storedNumber = false;
    const double a = sent.trimmed().toDouble(&sentNumber);
    const double b = text.trimmed().toDouble(&storedNumber);
    if (sentNumber || storedNumber)
        return sentNumber && storedNumber && std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
    const QDate sentDate = document::rowDate(QJsonValue(sent));
    return sentDate.isValid() && sentDate == document::rowDate(stored);
}
} // namespace

bool holdsSent(const Row &stored, const Form &sent)
{
    return std::all_of(sent.cbegin(), sent.cend(), [&](const std::pair<QString, QString> &kv) {
        return !stored.contains(kv.first) || sameValue(kv.second, stored.value(kv.first));
    });
}
