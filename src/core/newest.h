#pragma once
#include <QDateTime>
#include <QString>
#include <exception>

// The newest request of one list wins: each request takes a ticket, and its
// reply is applied only while no later request was started.
class NewestRequest
{
public:
    int start() { return ++m_latest; }
    bool isNewest(int ticket) const { return ticket == m_latest; }
    // every request under way becomes old: their replies are dropped
    void supersede() { ++m_latest; }

private:
    int m_latest = 0;
};

// Failed loads of one list (a burst of keystroke searches, say) are told with
// one "Error" banner: after a failure was told, further failures stay quiet
// until a load succeeds or the banner has gone (three seconds).
class LoadFailures
{
public:
    void failed(const QString &message);
    void failed(const std::exception &e);
    void succeeded() { m_told = QDateTime(); }

private:
    QDateTime m_told;
};
