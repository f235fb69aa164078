#pragma once
// What the benchmarks share: waiting as the application waits, and the
// figures they read from the system.
#include "core/rest.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextLayout>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <pthread.h>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// Runs the event loop for a while, as the application's does between
// replies (what it does later, such as letting a large parser's buffers go,
// is done by then).
inline void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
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

// the CPU clock of the calling thread, to be read from other threads
inline clockid_t uiClock()
{
    clockid_t c;
    pthread_getcpuclockid(pthread_self(), &c);
    return c;
}

// The longest turn of the event loop: a timer that would fire every
// millisecond sees how late it comes (wall clock), and how much UI-thread CPU
// went by since it last fired (which a busy machine's other processes do
// not lengthen).
class StallProbe
{
public:
    StallProbe() : m_clock(uiClock())
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_wall.start();
        m_lastCpu = cpuNs(m_clock);
        m_timer.start();
    }
    double longestMs()
    {
        tick();
        return double(m_longest) / 1e6;
    }
    double longestCpuMs()
    {
        tick();
        return double(m_longestCpu) / 1e6;
    }

private:
    void tick()
    {
        const qint64 wall = m_wall.nsecsElapsed();
        const qint64 cpu = cpuNs(m_clock);
        m_longest = std::max(m_longest, wall - m_lastWall);
        m_longestCpu = std::max(m_longestCpu, cpu - m_lastCpu);
        m_lastWall = wall;
        m_lastCpu = cpu;
    }
    clockid_t m_clock;
    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_lastWall = 0, m_lastCpu = 0;
    qint64 m_longest = 0, m_longestCpu = 0;
};

// A ratio to a baseline taken in the same iterations: each iteration runs
// the baseline next to the measured work, so that the ratio holds however
// busy the machine gets during the run (two benchmarks run one after the
// other may meet different loads). Times are this thread's CPU, or the wall
// clock (CLOCK_MONOTONIC) for work done on other threads.
struct Ratio
{
    clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
    qint64 baseline = 0;
    qint64 measured = 0;
    qint64 bare = 0; // a second baseline, when the loop times one
    template <class F> qint64 timed(F &&f) const
    {
        const qint64 start = cpuNs(clock);
        f();
        return cpuNs(clock) - start;
    }
    template <class F> void addBaseline(F &&f) { baseline += timed(f); }
    // a second baseline in the same loop, such as a bare QJsonDocument parse
    // of the reply the client parses its own way
    template <class F> void addBareBaseline(F &&f) { bare += timed(f); }
    // the measured work of one iteration, which becomes its time
    template <class F> void addMeasured(benchmark::State &state, F &&f)
    {
        const qint64 took = timed(f);
        measured += took;
        state.SetIterationTime(double(took) / 1e9);
    }
    void report(benchmark::State &state, const char *name, const char *bareName = nullptr) const
    {
        const auto perIteration = [&](qint64 ns) {
            return state.iterations() ? double(ns) / 1e6 / double(state.iterations()) : 0.0;
        };
        state.counters[name] = baseline > 0 ? double(measured) / double(baseline) : 0.0;
        state.counters["baseline_ms"] = perIteration(baseline);
        if (bareName && bare > 0) {
            state.counters[bareName] = double(measured) / double(bare);
            state.counters["bare_ms"] = perIteration(bare);
        }
    }
};

// A bare parse of a reply's JSON into a QJsonDocument, the reading every
// parse is weighed against.
inline void bareParse(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    benchmark::DoNotOptimize(doc.isObject());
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

// ---- replies as the server sends them

// the body of a row list
inline QByteArray replyBody(const QJsonArray &rows)
{
    return QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
}
// a reply of a body, with the room past its end that a received body has
inline RestReply replyOf(QByteArray body)
{
    RestReply r;
    r.status = 200;
    r.contentType = "application/json";
    r.body = std::move(body);
    r.body.reserve(r.body.size() + rest::kBodyPadding);
    return r;
}
inline RestReply reply(const QJsonArray &rows)
{
    return replyOf(replyBody(rows));
}
// A text as a server may write it: quotes, backslashes, slashes and control
// characters escaped, characters beyond 16 bits as escaped pairs, the rest as
// UTF-8.
inline void appendJsonText(QByteArray &out, const QString &text)
{
    out += '"';
    qsizetype run = 0; // where the characters written as they are begin
    const auto escape = [&](qsizetype i, const QByteArray &escaped) {
        out += QStringView(text).sliced(run, i - run).toUtf8() + escaped;
        run = i + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\\' || c == u'/')
            escape(i, '\\' + QByteArray(1, char(c.unicode())));
        else if (c == u'\n')
            escape(i, "\\n");
        else if (c == u'\t')
            escape(i, "\\t");
        else if (c.unicode() < 0x20 || c.isSurrogate())
            escape(i, "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0'));
    }
    out += QStringView(text).sliced(run).toUtf8();
    out += '"';
}
// the body of a row list whose rows give their keys in `order`
inline QByteArray serverBody(const QJsonArray &rows, const QStringList &order)
{
    QByteArray out = "{\"data\":[";
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonObject row = rows.at(r).toObject();
        out += r ? ",{" : "{";
        for (qsizetype k = 0; k < order.size(); ++k) {
            if (k)
                out += ',';
            appendJsonText(out, order.at(k));
            out += ':';
            const QJsonValue v = row.value(order.at(k));
            if (v.isString())
                appendJsonText(out, v.toString());
            else
                out += QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).chopped(1).sliced(1);
        }
        out += '}';
    }
    return out + "]}";
}
// the i-th purchase order as its register lists it (10 keys)
inline QJsonObject registerRow(int i)
{
    return QJsonObject{{"NO_ID", i + 1},
                       {"NO_BUKTI", QString("PO2612BH-%1").arg(i + 1)},
                       {"TGL", "2026-12-14T17:00:00.000Z"},
                       {"JTEMPO", "2026-12-31"},
                       {"KODES", "S004"},
                       {"NAMAS", "CV Sumber Makmur"},
                       {"NOTES", "kirim pagi"},
                       {"TOTAL_QTY", 12.0},
                       {"TOTAL", 1500000.0 + i},
                       {"POSTED", i % 2}};
}
// n purchase orders as their register lists them
inline QJsonArray registerRows(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(registerRow(i));
    return rows;
}
// the i-th customer of 21 keys, as its master list shows it
inline QJsonObject customerRow(int i)
{
    static const QStringList keys{"ALAMAT", "KOTA", "TELPON1",   "HP",       "FAX",      "KONTAK",
                                  "EMAIL",  "BANK", "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA",
                                  "PKP",    "NPWP", "BARANG",    "DISKON",   "HARGA",    "AKT"};
    QJsonObject r{{"NO_ID", i + 1},
                  {"KODEC", QString("C%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                  {"NAMAC", QString("PT. Pelanggan Sejahtera %1").arg(i + 1)}};
    for (const QString &k : keys)
        r.insert(k, k.toLower() + " " + QString::number(i));
    return r;
}
// n customers of 21 keys each, as their master list shows them
inline QJsonArray customerRows(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(customerRow(i));
    return rows;
}

// A text laid out in lines of `width` device units, wrapped at word
// boundaries or anywhere, its glyphs kept for drawing: what a bare PDF loop
// does for each cell.
inline std::unique_ptr<QTextLayout> wrapped(const QString &text, const QFont &font, QPaintDevice *device,
                                            double width)
{
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

// The benchmarks of the program, with its command line.
// The console's report, counting the benchmarks that could not run.
class CountingReporter : public benchmark::ConsoleReporter
{
public:
    // in colour on a terminal only, as the library's own report
    CountingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    int failed = 0;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            failed += r.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the benchmarks; one that could not run (its reason reported) measured
// nothing, so the program then ends with 1.
inline int run(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed > 0 ? 1 : 0;
}

} // namespace bench
