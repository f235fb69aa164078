#pragma once
#include "core/money.h"

#include <QTest>
#include <optional>

// An amount written as a number of rupiah (1500, 0.3), as the tests' tables
// write them; exact to the sen.
inline Money rp(double rupiah)
{
    return Money::fromDouble(rupiah).value();
}

// Compared amounts are told in rupiah.
inline char *toString(const Money &m)
{
    return QTest::toString(m.rupiah());
}
inline char *toString(const std::optional<Money> &m)
{
    return QTest::toString(m ? m->rupiah() : QStringLiteral("(none)"));
}
