#pragma once
#include <QStringList>

// The calls under way: REST calls, database jobs, and the worker jobs that
// a call's reply waits on (parsing, a list's lookup, a file being written).
// Each ends by itself (a call has its deadline), so whoever must know that
// nothing more will come back (a test between two of its cases) can wait
// until none is left. Counted on the thread that awaits them, the UI thread.
namespace inflight {
class Call
{
public:
    explicit Call(const char *what);
    ~Call();
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

private:
    const char *m_what;
};

int count();
// what the calls under way are, for a message
QStringList underWay();
} // namespace inflight
