#pragma once
#include <QElapsedTimer>
#include <QMetaObject>
#include <memory>
#include <optional>
#include <source_location>

namespace testdetail {
// What a task came to. Shared with the task: one that is still running when
// its test gives up on it may finish later, after the test has gone on.
template <typename T> struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};
template <> struct Outcome<void>
{
    std::exception_ptr error;
    bool done = false;
};

template <typename T> QCoro::Task<void> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> out)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            out->value.emplace(co_await task);
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
}

bool spin(const bool &done, int timeoutMs);

// Runs the event loop until no call of the client is under way (each ends by
// its deadline), so that nothing of what a test started comes back in the
// next one; a test that left calls longer than timeoutMs fails.
void settle(int timeoutMs = 60000);

// Thrown out of a test function whose wait timed out, the failure recorded.
struct TimedOut
{
};
[[noreturn]] void timedOut(int timeoutMs, const std::source_location &where);

template <typename T>
std::shared_ptr<Outcome<T>> wait(QCoro::Task<T> &&task, int timeoutMs, const std::source_location &where)
{
    auto out = std::make_shared<Outcome<T>>();
    auto t = capture(std::move(task), out);
    if (!spin(out->done, timeoutMs))
        timedOut(timeoutMs, where);
    if (out->error)
        std::rethrow_exception(out->error);
    return out;
}

// The test object as Qt Test calls it: each slot through a guard that ends a
// test function whose wait timed out as failed (Qt Test itself would end the
// whole program at the exception) and waits for the calls it left.
template <class T> class Guarded : public T
{
public:
    const QMetaObject *metaObject() const override { return &guardedMeta(); }

private:
    static void call(QObject *o, QMetaObject::Call c, int id, void **a)
    {
        try {
            T::staticMetaObject.d.static_metacall(o, c, id, a);
        } catch (const TimedOut &) {
        }
        // a test function's calls end with it, before the next one starts
        if (c == QMetaObject::InvokeMetaMethod)
            settle();
    }
    static const QMetaObject &guardedMeta()
    {
        static const QMetaObject meta = [] {
            QMetaObject m = T::staticMetaObject;
            m.d.static_metacall = &call;
            return m;
        }();
        return meta;
    }
};
} // namespace testdetail

template <typename T> T await(QCoro::Task<T> &&task, int timeoutMs, std::source_location where)
{
    return std::move(*testdetail::wait(std::move(task), timeoutMs, where)->value);
}
