#pragma once
#include "core/rest.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <utility>

// The newest request of one list wins: each request takes a ticket, and its
// reply is applied only while no later request was started. The REST calls
// a request sends while it is made (see joining) are aborted as soon as a
// newer request starts, so that they neither hold memory nor a connection.
class NewestRequest
{
public:
    int start()
    {
        ++m_latest;
        m_calls.abortBefore(m_latest);
        return m_latest;
    }
    bool isNewest(int ticket) const { return ticket == m_latest; }
    // every request under way becomes old: their replies are dropped, their calls aborted
    void supersede() { start(); }
    // calls sent while the returned scope lives belong to request `ticket`
    rest::Calls::Joining joining(int ticket) { return m_calls.join(ticket); }
    // The request that `make` starts, the calls it sends before it first
    // waits belonging to request `ticket` (a request that asks in steps makes
    // each step so).
    template <class Make> auto made(int ticket, Make &&make)
    {
        const auto joined = joining(ticket);
        return std::forward<Make>(make)();
    }

private:
    int m_latest = 0;
    rest::Calls m_calls;
};

// Failed loads of one list (a burst of keystroke searches, say) are told with
// one "Error" banner: after a failure was told, further failures stay quiet
// until a load succeeds or the banner has gone (three seconds).
class LoadFailures
{
public:
    void failed(const QString &message);
    void failed(const QString &title, const QString &message);
    void failed(const std::exception &e);
    void succeeded() { m_told = QDateTime(); }

private:
    QDateTime m_told;
};
