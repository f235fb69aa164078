// A search that answers 100,000 master rows, from the request to the rows in
// the controller: the UI thread's share of it, against the same reply parsed
// on the UI thread when it arrives. The reply comes from a server thread of
// its own, so that serving it costs the UI thread nothing.
//
// Counters, per call:
//   ui_after_arrival_ms  UI-thread CPU from the reply's last byte sent to the
//                        rows in the controller
//   ui_longest_ms        the longest turn of the UI thread's event loop
//   ui_cpu_ms            UI-thread CPU over the whole call
// The time column is the whole call (wall clock), less the last byte's wait.
#include "bench_support.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/settings.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <netinet/in.h>
#include <optional>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kHoldMs = 100; // the last byte's wait, taken off the times shown

QByteArray masterReply(int n)
{
    const QStringList keys{"ALAMAT", "KOTA", "TELPON1",   "HP",       "FAX",      "KONTAK",
                           "EMAIL",  "BANK", "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA",
                           "PKP",    "NPWP", "BARANG",    "DISKON",   "HARGA",    "AKT"};
    QJsonArray rows;
    for (int i = 0; i < n; ++i) {
        QJsonObject r{{"NO_ID", i + 1},
                      {"KODEC", QString("C%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                      {"NAMAC", QString("PT. Pelanggan Sejahtera %1").arg(i + 1)}};
        for (const QString &k : keys)
            r.insert(k, k.toLower() + " " + QString::number(i));
        rows.append(r);
    }
    return QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
}

// Answers every POST with one JSON body over keep-alive connections, on its
// own threads. It holds the last byte back for a moment, so that the client
// has taken in all the rest, and remembers the UI thread's CPU time when it
// sends it: the reply arrives with that byte.
class CannedServer
{
public:
    CannedServer(QByteArray body, clockid_t uiClock) : m_uiClock(uiClock)
    {
        m_response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: keep-alive\r\n"
                     "Content-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body;
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(m_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_acceptor = std::thread([this] { accept(); });
    }
    ~CannedServer()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_acceptor.join();
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
        for (std::thread &t : m_serving)
            t.join();
        for (int fd : m_clients)
            ::close(fd);
    }
    quint16 port() const { return m_port; }
    double uiCpuAtLastByte() const { return m_uiCpuAtLastByte.load(); }

private:
    void accept()
    {
        for (;;) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            m_clients.push_back(fd);
            m_serving.emplace_back([this, fd] { serve(fd); });
        }
    }
    void serve(int fd)
    {
        QByteArray in;
        char buf[65536];
        for (;;) {
            // one request: headers, then Content-Length bytes of form
            qsizetype end;
            while ((end = in.indexOf("\r\n\r\n")) < 0) {
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n <= 0)
                    return;
                in.append(buf, n);
            }
            qsizetype length = 0;
            for (const QByteArray &line : in.left(end).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            while (in.size() < end + 4 + length) {
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n <= 0)
                    return;
                in.append(buf, n);
            }
            in.remove(0, end + 4 + length);
            const qsizetype all = m_response.size();
            for (qsizetype sent = 0; sent < all;) {
                if (sent == all - 1) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
                    m_uiCpuAtLastByte = bench::cpuMs(m_uiClock);
                }
                const qsizetype part = sent < all - 1 ? all - 1 - sent : 1;
                const ssize_t n = ::write(fd, m_response.constData() + sent, part);
                if (n <= 0)
                    return;
                sent += n;
            }
        }
    }

    QByteArray m_response;
    clockid_t m_uiClock;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_acceptor;
    std::vector<int> m_clients;
    std::vector<std::thread> m_serving;
    std::atomic<double> m_uiCpuAtLastByte{0};
};

clockid_t uiClock()
{
    clockid_t c;
    pthread_getcpuclockid(pthread_self(), &c);
    return c;
}

// The longest turn of the event loop: a timer that would fire every
// millisecond sees how late it comes. Its own ticks cost the UI thread some
// time too, so CPU figures come from runs without it.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return double(std::max(m_longest, m_clock.elapsed())); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// what the client did so far: the reply read whole, parsed as it arrives on the UI thread
QCoro::Task<void> searchParsedOnUiThread(CustomerController *c)
{
    const RestReply reply = co_await rest::post(QStringLiteral("caricus"), master::cariForm(QString()));
    c->list = rest::parseRows(reply);
    c->unpaged = true;
    c->notifyListeners();
}

void run(benchmark::State &state, bool onUiThread)
{
    const clockid_t clock = uiClock();
    CannedServer server(masterReply(kRows), clock);
    Settings::instance().setHost(QStringLiteral("127.0.0.1"));
    Settings::instance().setRestPort(server.port());
    auto *c = ctrl<CustomerController>();
    const bool replacing = state.range(0) != 0;
    const bool probing = state.range(1) != 0;
    double afterArrival = 0, worstAfterArrival = 0, cpu = 0, longest = 0;
    for (auto _ : state) {
        if (!replacing)
            c->list.clear();
        std::optional<StallProbe> probe;
        if (probing)
            probe.emplace();
        const double cpuStart = bench::cpuMs(clock);
        QElapsedTimer wall;
        wall.start();
        if (onUiThread)
            bench::wait(searchParsedOnUiThread(c));
        else
            bench::wait(c->search(QString()));
        const double cpuEnd = bench::cpuMs(clock);
        state.SetIterationTime((wall.nsecsElapsed() / 1e6 - kHoldMs) / 1e3);
        const double after = cpuEnd - server.uiCpuAtLastByte();
        afterArrival += after;
        worstAfterArrival = std::max(worstAfterArrival, after);
        cpu += cpuEnd - cpuStart;
        if (probe)
            longest = std::max(longest, probe->longestMs());
    }
    if (c->list.size() != kRows)
        state.SkipWithError("the rows did not arrive");
    const double n = double(state.iterations());
    if (probing) {
        state.counters["ui_longest_ms"] = longest;
    } else {
        state.counters["ui_after_arrival_ms"] = afterArrival / n;
        state.counters["ui_after_arrival_worst_ms"] = worstAfterArrival;
        state.counters["ui_cpu_ms"] = cpu / n;
    }
    c->list.clear();
}

void BM_SearchParsedOnUiThread(benchmark::State &state)
{
    run(state, true);
}
void BM_Search(benchmark::State &state)
{
    run(state, false);
}

} // namespace

// First argument 0: the controller held no rows (a first search); 1: it held
// the 100,000 rows of the previous call, which the new ones replace. Second
// argument 1: with the stall probe (only ui_longest_ms), 0: without it.
BENCHMARK(BM_SearchParsedOnUiThread)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK(BM_Search)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    return bench::run(argc, argv);
}
