#include "core/in_flight.h"

#include <QHash>
#include <QMutex>

namespace {
QMutex g_lock;
QHash<const char *, int> g_calls;
int g_count = 0;
} // namespace

namespace inflight {
Call::Call(const char *what) : m_what(what)
{
    const QMutexLocker lock(&g_lock);
    ++g_calls[what];
    ++g_count;
}

Call::~Call()
{
    const QMutexLocker lock(&g_lock);
    if (auto it = g_calls.find(m_what); it != g_calls.end() && --*it == 0)
        g_calls.erase(it);
    --g_count;
}

int count()
{
    const QMutexLocker lock(&g_lock);
    return g_count;
}

QStringList underWay()
{
    const QMutexLocker lock(&g_lock);
    QStringList out;
    for (auto it = g_calls.cbegin(); it != g_calls.cend(); ++it)
        out << QStringLiteral("%1 x%2").arg(QLatin1String(it.key())).arg(it.value());
    out.sort();
    return out;
}
} // namespace inflight
