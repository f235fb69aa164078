#include "controller/taken_number.h"
#include "core/services.h"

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
