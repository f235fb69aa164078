// A large list as a user waits for it: `rest::rows` from the request to the
// rows, read on the parse pool, each call at least a second after the one
// before in a process that does nothing else in between, against a server of
// its own process on loopback that answers at full speed or paces the body
// at 100 MB/s (a gigabit office network). Beside it, in the same run and the
// same process after those calls: the floor, a bare libcurl transfer of the
// same body read whole (into a buffer of its own, as each call's is) plus
// simdjson's DOM parse of the whole body with a reused parser; and the
// reading's CPU against that parse.
//
// Each benchmark runs one client process (`bench_rows --client=KIND:PACE`),
// which starts the server process (`--serve=KIND:PACE`). Counters, each the
// median of the calls with its spread (_min, _max):
//   wait_ms               request to rows
//   last_byte_ms          the server's last byte written to the rows in hand
//   longest_turn_ms       the UI thread's longest turn over any call (wall
//                         clock); longest_turn_cpu_ms its CPU
//   rows_MiB              the rows' own heap, after the first call
//   resident_MiB          what the process holds above what it held before
//                         the first call, one second after its rows
//   peak_MiB              the process's peak during the first call, above
//                         what it held before it; body_MiB the body's size
//   post_ms               the client's transport alone, `rest::post` of the
//                         same request (unpaced only)
//   floor_ms              curl transfer + DOM parse (unpaced only), and
//                         wait_to_floor the ratio of the medians
//   system_ms             the process's system time over a call
//   batches_cpu_ms        the CPU of the pool's threads over a call: the
//                         batches read there (and batches_to_dom, unpaced)
//   reading_cpu_ms        the CPU of `rest::parseRows` of the same body, every
//                         thread's (unpaced only), dom_ms simdjson's parse
//                         (its parser reused), each a second after the last,
//                         cpu_to_dom the ratio of the medians
#include "bench_support.h"
#include "core/rest.h"
#include "core/settings.h"
#include "core/transfer.h"
#include "model/model_master.h"
#include "support/loopback.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <curl/curl.h>
#include <malloc.h>
#include <optional>
#include <simdjson.h>
#include <sys/resource.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kCalls = 7;
constexpr int kApartMs = 1000;

QByteArray bodyOf(const QByteArray &kind)
{
    return bench::replyBody(kind == "customers" ? bench::customerRows(kRows) : bench::registerRows(kRows));
}

qint64 monotonicNs()
{
    return bench::cpuNs(CLOCK_MONOTONIC);
}

// ---------------------------------------------------------------- the server

// Answers every POST with the body over kept-alive connections, paced at
// `pace` MB/s when it is not 0, and "buka" with an empty list; writes "last
// NS" (CLOCK_MONOTONIC) on its standard output after the last byte of each
// reply of the body.
int serve(const QByteArray &kind, int pace)
{
    const QByteArray body = bodyOf(kind);
    const QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                "Connection: keep-alive\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body;
    quint16 port = 0;
    const int listening = loopback::listen(8, port);
    if (listening < 0 || !port)
        return 1;
    std::printf("port %d %lld\n", int(port), static_cast<long long>(body.size()));
    std::fflush(stdout);
    // ends with its parent: its standard input closes
    std::thread([] {
        char c;
        while (::read(0, &c, 1) > 0) {
        }
        std::_Exit(0);
    }).detach();
    for (;;) {
        const int fd = ::accept(listening, nullptr, nullptr);
        if (fd < 0)
            return 1;
        std::thread([fd, &response, pace] {
            QByteArray in;
            while (const std::optional<QByteArray> head = loopback::readRequest(fd, in)) {
                if (head->startsWith("POST /buka ")) { // the client's first call, as a login is
                    static const QByteArray empty = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                                    "Content-Length: 11\r\n\r\n{\"data\":[]}";
                    if (::write(fd, empty.constData(), size_t(empty.size())) != empty.size())
                        return;
                    continue;
                }
                constexpr qsizetype kPaced = 64 << 10;
                const auto start = std::chrono::steady_clock::now();
                for (qsizetype sent = 0; sent < response.size();) {
                    qsizetype part = response.size() - sent;
                    if (pace > 0) {
                        part = std::min(part, kPaced);
                        std::this_thread::sleep_until(start + std::chrono::nanoseconds(sent * 1000 / pace));
                    }
                    const ssize_t n = ::write(fd, response.constData() + sent, size_t(part));
                    if (n <= 0)
                        return;
                    sent += n;
                }
                std::printf("last %lld\n", static_cast<long long>(monotonicNs()));
                std::fflush(stdout);
            }
        }).detach();
    }
}

// The server process, started by a client process: its port, and the times
// of its last bytes.
class Server
{
public:
    Server(const QByteArray &kind, int pace)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--serve=%1:%2").arg(QString::fromLatin1(kind)).arg(pace)});
        const QList<QByteArray> line = nextLine().trimmed().split(' ');
        if (line.size() == 3 && line[0] == "port") {
            m_port = line[1].toInt();
            m_bodyBytes = line[2].toLongLong();
        }
    }
    ~Server()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }
    qint64 bodyBytes() const { return m_bodyBytes; }
    // the server's last byte of the next reply not yet asked for
    qint64 lastByte()
    {
        const QByteArray line = nextLine();
        return line.startsWith("last ") ? line.mid(5).trimmed().toLongLong() : 0;
    }

private:
    QByteArray nextLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(60000))
                return {};
        return m_process.readLine();
    }
    QProcess m_process;
    int m_port = 0;
    qint64 m_bodyBytes = 0;
};

// ---------------------------------------------------------------- the client

struct Spread
{
    std::vector<double> values;
    double median() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    void print(const char *name) const
    {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        std::printf("%s %.3f\n%s_min %.3f\n%s_max %.3f\n", name, median(), name, values.empty() ? 0 : *lo,
                    name, values.empty() ? 0 : *hi);
    }
};

double mib(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// the heap in use, large blocks included
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// The CPU time of the process's pool threads (the parse pool's among them),
// from the scheduler's figures.
double poolCpuMs()
{
    double ms = 0;
    for (const QString &task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)") &&
            stat.open(QIODevice::ReadOnly))
            ms += stat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return ms;
}

// the process's system time so far (the kernel's work for it: page faults, copies)
double systemMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3;
}

size_t onData(char *data, size_t size, size_t n, void *out)
{
    static_cast<std::string *>(out)->append(data, size * n);
    return size * n;
}

// The calls of one client; prints its figures as "name value" lines.
int client(const QByteArray &kind, int pace)
{
    Server server(kind, pace);
    if (!server.port())
        return 1;
    Settings::instance().setHost(QStringLiteral("127.0.0.1"));
    Settings::instance().setRestPort(server.port());
    const Form form = master::cariForm(QString());
    // a small call first, as the client's login is: what the first call of a
    // process sets up (the network's libraries, a connection) is not the list's
    bench::wait([]() -> QCoro::Task<void> { co_await rest::rows(QStringLiteral("buka"), {}); }());
    Spread wait, lastByte, batches, system;
    double longest = 0, longestCpu = 0;
    for (int call = 0; call < kCalls; ++call) {
        bench::idle(kApartMs);
        const bool first = call == 0;
        long startKb = 0;
        if (first) {
            malloc_trim(0);
            startKb = bench::statusKb("VmRSS");
            if (!bench::resetPeak())
                return 2;
        }
        Rows rows;
        qint64 start = 0, end = 0;
        const double poolStart = poolCpuMs(), systemStart = systemMs();
        bench::StallProbe probe;
        bench::wait([](Rows &rows, const Form &form, qint64 &start, qint64 &end) -> QCoro::Task<void> {
            start = monotonicNs();
            rows = co_await rest::rows(QStringLiteral("caricus"), form);
            end = monotonicNs();
        }(rows, form, start, end));
        longest = std::max(longest, probe.longestMs());
        longestCpu = std::max(longestCpu, probe.longestCpuMs());
        if (rows.size() != kRows)
            return 3;
        wait.values.push_back((end - start) / 1e6);
        lastByte.values.push_back((end - server.lastByte()) / 1e6);
        batches.values.push_back(poolCpuMs() - poolStart);
        system.values.push_back(systemMs() - systemStart);
        if (first) {
            const double peak = (bench::statusKb("VmHWM") - startKb) / 1024.0;
            bench::idle(1000);
            const double resident = (bench::statusKb("VmRSS") - startKb) / 1024.0;
            // the rows' own heap: what letting them go gives back
            const double held = heapInUse();
            rows = Rows();
            const double rowsMiB = mib(held - heapInUse());
            const double body = mib(double(server.bodyBytes()));
            std::printf("body_MiB %.2f\nrows_MiB %.2f\nresident_MiB %.2f\nbeyond_rows_MiB %.2f\n"
                        "peak_MiB %.2f\npeak_beyond_MiB %.2f\n",
                        body, rowsMiB, resident, resident - rowsMiB, peak, peak - body - rowsMiB);
        }
        releaseRows(std::move(rows));
    }
    wait.print("wait_ms");
    lastByte.print("last_byte_ms");
    batches.print("batches_cpu_ms");
    system.print("system_ms");
    std::printf("longest_turn_ms %.3f\nlongest_turn_cpu_ms %.3f\n", longest, longestCpu);
    if (pace > 0)
        return 0;

    // The client's transport alone: the body read whole, no rows
    Spread post;
    for (int call = 0; call < kCalls; ++call) {
        bench::idle(kApartMs);
        qint64 start = 0, end = 0;
        bench::wait([](const Form &form, qint64 &start, qint64 &end) -> QCoro::Task<void> {
            start = monotonicNs();
            const RestReply reply = co_await rest::post(QStringLiteral("caricus"), form);
            end = monotonicNs();
        }(form, start, end));
        post.values.push_back((end - start) / 1e6);
        server.lastByte();
    }

    // The floor, in this process after its calls: a bare transfer of the
    // same body read whole, and simdjson's DOM parse of it with a reused parser
    Spread transfer, dom, reading;
    CURL *curl = curl_easy_init();
    const QByteArray url =
        Settings::instance().baseAddress().toUtf8() + ':' + QByteArray::number(server.port()) + "/caricus";
    const QByteArray posted = rest::encodeForm(form);
    std::string received;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, posted.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(posted.size()));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, long(rest::Transfer::kReadSize));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    for (int call = 0; call < kCalls; ++call) {
        bench::idle(kApartMs);
        // a buffer of its own each call, the body's size from the start, as
        // the client's: a buffer kept from the call before would be warm
        std::string().swap(received);
        received.reserve(size_t(server.bodyBytes()));
        const qint64 start = monotonicNs();
        if (curl_easy_perform(curl) != CURLE_OK)
            return 4;
        transfer.values.push_back((monotonicNs() - start) / 1e6);
        server.lastByte();
    }
    curl_easy_cleanup(curl);
    // The reading alone of the body it has whole, every thread's CPU, and
    // simdjson's parse of it (the parser reused), each a second after the last
    const simdjson::padded_string padded(received);
    const RestReply reply = bench::replyOf(QByteArray(received.data(), qsizetype(received.size())));
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) // its buffers made
        return 5;
    for (int i = 0; i < kCalls; ++i) {
        bench::idle(kApartMs);
        qint64 start = bench::cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        Rows rows = rest::parseRows(reply);
        reading.values.push_back((bench::cpuNs(CLOCK_PROCESS_CPUTIME_ID) - start) / 1e6);
        if (rows.size() != kRows)
            return 6;
        releaseRows(std::move(rows));
        bench::idle(kApartMs);
        start = bench::cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        if (parser.parse(padded).get(doc))
            return 5;
        dom.values.push_back((bench::cpuNs(CLOCK_PROCESS_CPUTIME_ID) - start) / 1e6);
    }
    post.print("post_ms");
    transfer.print("transfer_ms");
    dom.print("dom_ms");
    reading.print("reading_cpu_ms");
    const double floor = transfer.median() + dom.median();
    std::printf("floor_ms %.3f\nwait_to_floor %.3f\ncpu_to_dom %.3f\nbatches_to_dom %.3f\n", floor,
                wait.median() / floor, reading.median() / dom.median(), batches.median() / dom.median());
    return 0;
}

// ---------------------------------------------------------------- the benchmarks

void BM_Rows(benchmark::State &state, const char *kind)
{
    const int pace = int(state.range(0));
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--client=%1:%2").arg(QString::fromLatin1(kind)).arg(pace)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("the client failed (%1): %2")
                                               .arg(child.exitCode())
                                               .arg(QString::fromLocal8Bit(child.readAllStandardError()))));
            return;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
            if (const QList<QByteArray> f = line.split(' '); f.size() == 2)
                state.counters[f[0].toStdString()] = f[1].toDouble();
    }
}

} // namespace

// Argument: the body's pace in MB/s, 0 for full speed
BENCHMARK_CAPTURE(BM_Rows, customers, "customers")
    ->Arg(0)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rows, register, "register")
    ->Arg(0)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const auto value = [&](const char *name) -> std::optional<std::pair<QByteArray, int>> {
            if (!arg.startsWith(name))
                return std::nullopt;
            const QList<QByteArray> parts = arg.mid(qsizetype(strlen(name))).split(':');
            return std::pair(parts.value(0), parts.value(1).toInt());
        };
        if (const auto v = value("--serve="))
            return serve(v->first, v->second);
        if (const auto v = value("--client="))
            return client(v->first, v->second);
    }
    return bench::run(argc, argv);
}
