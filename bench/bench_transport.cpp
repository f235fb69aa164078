// The REST transport on the UI thread, against a server on threads of its own
// over kept-alive connections.
//
// BM_LargeReply: a 48 MB reply. Argument 0: rest::post, waited for in a
// sleeping event loop, against a bare curl transfer of the same body read
// whole into one buffer (curl_easy_perform on a kept connection), both in
// each iteration (the bare buffer reserved for the whole body at the
// start), wall clock:
//   post_vs_bare_curl  rest::post ÷ the bare transfer
//   baseline_ms        the bare transfer
// Argument 1: the same reply, from the request to the reply in hand (freeing
// it after is the caller's turn); argument 2 the same with the body chunked,
// its length not announced:
//   longest_event_ms      the longest event the UI thread handled (wall clock)
//   longest_event_cpu_ms  the most UI-thread CPU one event took
//   events                events the UI thread handled, per reply
//   longest_turn_ms       the stall probe's longest turn, and its CPU
//   longest_turn_cpu_ms   (a 1 ms timer comes only after the events due
//                         before it: the probe adds up to a millisecond)
//
// BM_SupersededSearches: 1,000 searches of one list, each replaced by the
// next while its reply's body is still arriving, after 50 that warm up:
//   fds_before, fds_after     the process's open file descriptors
//   rss_before_mb, rss_after_mb  its resident memory
//   server_connections_after  connections the server still holds open
//
// load_1min: the machine's load over the last minute when the run ended.
#include "bench_support.h"
#include "core/controller.h"
#include "core/rest.h"
#include "core/row_list.h"
#include "core/settings.h"
#include "core/transfer.h"
#include "manager_main.h"
#include "support/loopback.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Times every event that the UI thread handles while armed (an event inside
// another one counts with it).
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    static TimedApplication *instance() { return static_cast<TimedApplication *>(qApp); }
    void arm()
    {
        m_armed = true;
        m_longest = m_longestCpu = 0;
        m_events = 0;
    }
    void disarm() { m_armed = false; }
    double longestMs() const { return m_longest / 1e6; }
    double longestCpuMs() const { return m_longestCpu / 1e6; }
    int events() const { return m_events; }
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_armed || m_depth > 0) {
            ++m_depth;
            const bool done = QApplication::notify(receiver, event);
            --m_depth;
            return done;
        }
        ++m_depth;
        const qint64 cpu = bench::cpuNs();
        QElapsedTimer wall;
        wall.start();
        const bool done = QApplication::notify(receiver, event);
        m_longest = std::max(m_longest, wall.nsecsElapsed());
        m_longestCpu = std::max(m_longestCpu, bench::cpuNs() - cpu);
        ++m_events;
        --m_depth;
        return done;
    }

private:
    bool m_armed = false;
    int m_depth = 0;
    qint64 m_longest = 0, m_longestCpu = 0;
    int m_events = 0;
};

constexpr qsizetype kLarge = qsizetype(48) << 20;

// a row list of about `size` bytes
QByteArray largeBody(qsizetype size)
{
    QByteArray body = "{\"data\":[";
    body.reserve(size + 256);
    for (int i = 0; body.size() < size; ++i) {
        if (i)
            body += ',';
        body += R"({"NO_ID":)" + QByteArray::number(i + 1) + R"(,"NO_BUKTI":"PO2612BH-)" +
                QByteArray::number(i + 1) +
                R"(","TGL":"2026-12-14T17:00:00.000Z","KODES":"S004","NAMAS":"CV Sumber Makmur",)"
                R"("NOTES":"kirim pagi","TOTAL":1500000,"POSTED":0})";
    }
    return body + "]}";
}

// Answers POSTs on threads of its own: "besar" with the large reply,
// "lambat" with a reply whose body goes on until the client closes, anything
// else with an empty row list; every connection kept alive.
class WireServer
{
public:
    explicit WireServer(const QByteArray &large)
    {
        for (qsizetype at = 0; at < large.size(); at += kChunk) {
            const QByteArray piece = large.mid(at, kChunk);
            m_chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        m_chunked =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n" +
            m_chunked + "0\r\n\r\n";
        m_large = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(large.size()) + "\r\n\r\n" + large;
        m_acceptor.emplace(64, [this](int fd) {
            const std::lock_guard lock(m_mutex);
            m_open.insert(fd);
            std::thread([this, fd] { serve(fd); }).detach();
        });
    }
    ~WireServer()
    {
        m_acceptor.reset();
        {
            const std::lock_guard lock(m_mutex);
            for (int fd : m_open)
                ::shutdown(fd, SHUT_RDWR);
        }
        while (connections() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    quint16 port() const { return m_acceptor->port(); }
    int slowRequests() const { return m_slow.load(); }
    int connections() const
    {
        const std::lock_guard lock(m_mutex);
        return int(m_open.size());
    }

private:
    bool writeAll(int fd, const QByteArray &bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    void serve(int fd)
    {
        QByteArray in;
        for (bool open = true; open;) {
            const std::optional<QByteArray> request = loopback::readRequest(fd, in);
            if (!request)
                break;
            const QByteArray path = request->split(' ').value(1);
            if (path == "/besar") {
                open = writeAll(fd, m_large);
            } else if (path == "/besar-bertahap") {
                open = writeAll(fd, m_chunked);
            } else if (path == "/lambat") {
                ++m_slow;
                // no length: the body ends with the connection, which the client closes
                writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"data\":[");
                char buf[4096];
                while (::read(fd, buf, sizeof buf) > 0) {
                }
                open = false;
            } else {
                open = writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                    "Content-Length: 11\r\n\r\n{\"data\":[]}");
            }
        }
        ::close(fd);
        const std::lock_guard lock(m_mutex);
        m_open.erase(fd);
    }

    static constexpr qsizetype kChunk = 64 << 10;
    QByteArray m_large;
    QByteArray m_chunked;
    mutable std::mutex m_mutex;
    std::set<int> m_open;
    std::atomic<int> m_slow{0};
    std::optional<loopback::Acceptor> m_acceptor;
};

double load1()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : -1;
}

int openFds()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// runs the event loop, sleeping between events, until `done` or 10 s
bool waitUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

size_t gather(char *data, size_t size, size_t n, void *out)
{
    static_cast<QByteArray *>(out)->append(data, qsizetype(size * n));
    return size * n;
}

QCoro::Task<void> postLarge(RestReply *out, QString endpoint)
{
    *out = co_await rest::post(std::move(endpoint), {});
}

void BM_LargeReply(benchmark::State &state)
{
    const QByteArray body = largeBody(kLarge);
    WireServer server(body);
    const bool probing = state.range(0) != 0;
    // argument 2: the body in chunks, its length not announced
    const QString endpoint = state.range(0) == 2 ? QStringLiteral("besar-bertahap") : QStringLiteral("besar");
    CURL *bare = curl_easy_init();
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.port()) + "/besar";
    curl_easy_setopt(bare, CURLOPT_URL, url.constData());
    curl_easy_setopt(bare, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(bare, CURLOPT_PROXY, "");
    curl_easy_setopt(bare, CURLOPT_WRITEFUNCTION, &gather);
    curl_easy_setopt(bare, CURLOPT_BUFFERSIZE, long(rest::Transfer::kReadSize));
    bench::Ratio ratio{CLOCK_MONOTONIC};
    double longest = 0, longestCpu = 0, longestEvent = 0, longestEventCpu = 0;
    int events = 0;
    for (auto _ : state) {
        if (!probing) {
            // its buffer the body's size from the start: the best a bare transfer does
            QByteArray got;
            got.reserve(body.size() + rest::kBodyPadding);
            curl_easy_setopt(bare, CURLOPT_WRITEDATA, &got);
            ratio.addBaseline([&] { curl_easy_perform(bare); });
            if (got.size() != body.size()) {
                state.SkipWithError("the bare transfer did not read the body");
                break;
            }
        }
        // held past the probe and the clock: freeing 48 MB is a turn of its
        // own (a list's rows free their reply on the parse thread)
        RestReply reply;
        std::optional<bench::StallProbe> probe;
        if (probing) {
            probe.emplace();
            TimedApplication::instance()->arm();
        }
        ratio.addMeasured(state, [&] { bench::wait(postLarge(&reply, endpoint)); });
        if (probe) {
            TimedApplication *app = TimedApplication::instance();
            app->disarm();
            longestEvent = std::max(longestEvent, app->longestMs());
            longestEventCpu = std::max(longestEventCpu, app->longestCpuMs());
            events += app->events();
            longest = std::max(longest, probe->longestMs());
            longestCpu = std::max(longestCpu, probe->longestCpuMs());
            probe.reset();
        }
        if (reply.body.size() != body.size()) {
            state.SkipWithError("rest::post did not read the body");
            break;
        }
        bench::idle(50);
    }
    curl_easy_cleanup(bare);
    if (probing) {
        state.counters["longest_event_ms"] = longestEvent;
        state.counters["longest_event_cpu_ms"] = longestEventCpu;
        state.counters["events"] = double(events) / double(std::max<qint64>(1, state.iterations()));
        state.counters["longest_turn_ms"] = longest;
        state.counters["longest_turn_cpu_ms"] = longestCpu;
    } else {
        ratio.report(state, "post_vs_bare_curl");
    }
    state.counters["body_mb"] = double(body.size()) / (1 << 20);
    state.counters["load_1min"] = load1();
}

QCoro::Task<void> replaced(RowList &list)
{
    std::function<QCoro::Task<Rows>()> fast = [] { return rest::rows(QStringLiteral("cepat"), {}); };
    co_await list.replace(std::move(fast));
}

void BM_SupersededSearches(benchmark::State &state)
{
    WireServer server("{\"data\":[]}");
    Controller owner;
    RowList list(owner);
    std::deque<QCoro::Task<RowList::Outcome>> pending;
    const auto search = [&]() -> bool {
        const int before = server.slowRequests();
        pending.push_back(list.replace([] { return rest::rows(QStringLiteral("lambat"), {}); }));
        while (!pending.empty() && pending.front().isReady())
            pending.pop_front();
        // under way, its body arriving, when the next replaces it
        return waitUntil([&] { return server.slowRequests() > before; });
    };
    const auto settled = [&] {
        bench::idle(300);
        return waitUntil([&] { return server.connections() <= 1; });
    };
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            if (!search()) {
                state.SkipWithError("a search did not reach the server");
                return;
            }
        settled();
        const int fdsBefore = openFds();
        const long rssBefore = bench::statusKb("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i)
            if (!search()) {
                state.SkipWithError("a search did not reach the server");
                return;
            }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        settled();
        state.counters["fds_before"] = fdsBefore;
        state.counters["fds_after"] = openFds();
        state.counters["rss_before_mb"] = rssBefore / 1024.0;
        state.counters["rss_after_mb"] = bench::statusKb("VmRSS") / 1024.0;
        state.counters["server_connections_after"] = server.connections();
        state.counters["ms_per_search"] = ms / 1000;
    }
    // the last search goes too
    bench::wait(replaced(list));
    state.counters["load_1min"] = load1();
}

} // namespace

BENCHMARK(BM_LargeReply)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_SupersededSearches)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return bench::runAsManager<TimedApplication>(argc, argv);
}
