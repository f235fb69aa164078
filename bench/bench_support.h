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

// CPU time of a thread's clock, in milliseconds and in nanoseconds
inline double cpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
inline qint64 cpuNs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A ratio to a baseline taken in the same iterations: each iteration runs
// the baseline next to the measured work, so that the ratio holds however
// busy the machine gets during the run (two benchmarks run one after the
// other may meet different loads). Times are this thread's CPU.
struct Ratio
{
    qint64 baseline = 0;
    qint64 measured = 0;
    template <class F> void addBaseline(F &&f)
    {
        const qint64 start = cpuNs();
        f();
        baseline += cpuNs() - start;
    }
    // the measured work of one iteration, which becomes its time
    template <class F> void addMeasured(benchmark::State &state, F &&f)
    {
        const qint64 start = cpuNs();
        f();
        const qint64 took = cpuNs() - start;
        measured += took;
        state.SetIterationTime(double(took) / 1e9);
    }
    void report(benchmark::State &state, const char *name) const
    {
        state.counters[name] = baseline > 0 ? double(measured) / double(baseline) : 0.0;
        state.counters["baseline_ms"] =
            state.iterations() ? double(baseline) / 1e6 / double(state.iterations()) : 0.0;
    }
};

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
