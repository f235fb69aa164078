#pragma once
// What the benchmarks share: waiting as the application waits, and the
// figures they read from the system.
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <benchmark/benchmark.h>
#include <time.h>

namespace bench {

namespace detail {
inline QCoro::Task<void> quitting(QCoro::Task<void> task, QEventLoop &loop)
{
    co_await task;
    loop.quit();
}
} // namespace detail

// Waits for a task in an event loop that sleeps between events, as the
// application's does (the tests' await spins, which would count as UI time).
inline void wait(QCoro::Task<void> &&task)
{
    QEventLoop loop;
    auto t = detail::quitting(std::move(task), loop);
    if (!t.isReady())
        loop.exec();
}

// CPU time of a thread's clock, in milliseconds
inline double cpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A figure of /proc/self/status in kB: "VmRSS" (resident now) or "VmHWM"
// (the peak so far). From /proc, since the getrusage peak of a started child
// still counts its parent's memory.
inline long statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak anew at what is resident now.
inline bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The benchmarks of the program, with its command line.
inline int run(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
