// Replies of 100,000 rows into the screens that show them, each screen
// attached in a shown window: a master list's search, and a register's
// reload with a card selected, from the reply's last byte to the painted
// frame; and a tap on a card of that register, from the click to the painted
// frame. The reply comes from a server thread of its own, so that serving it
// costs the UI thread nothing.
//
// Counters, per call, from nanosecond clocks:
//   ui_ms          UI-thread CPU from the reply's last byte (a tap: from the
//                  click) to the end of the frame that shows it
//   ui_worst_ms    the same, of the worst call
//   ui_call_ms     UI-thread CPU over the whole call, the request included
//   longest_turn_ms  the longest turn of the UI thread's event loop (in runs
//                  of their own: the probe's ticks cost the UI thread too)
//   longest_turn_cpu_ms  the UI-thread CPU of that turn's kind: the most
//                  between two ticks (what other processes cannot lengthen)
// The time column is the whole call (wall clock), less the last byte's wait.
#include "bench_support.h"
#include "manager_main.h"
#include "controller/customer_controller.h"
#include "controller/login_controller.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/settings.h"
#include "form_keystrokes.h"
#include "support/loopback.h"
#include "support/test_env.h"
#include "view/customer/data_customer_screen.h"
#include "view/master/master_list_model.h"
#include "view/pobahan/data_pobahan_screen.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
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
        m_acceptor.emplace(8, [this](int fd) {
            m_clients.push_back(fd);
            m_serving.emplace_back([this, fd] { serve(fd); });
        });
    }
    ~CannedServer()
    {
        m_acceptor.reset();
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
        for (std::thread &t : m_serving)
            t.join();
        for (int fd : m_clients)
            ::close(fd);
    }
    qint64 uiCpuAtLastByte() const { return m_uiCpuAtLastByte.load(); }

private:
    void serve(int fd)
    {
        QByteArray in;
        while (loopback::readRequest(fd, in)) {
            const qsizetype all = m_response.size();
            for (qsizetype sent = 0; sent < all;) {
                if (sent == all - 1) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
                    m_uiCpuAtLastByte = bench::cpuNs(m_uiClock);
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
    std::vector<int> m_clients;
    std::vector<std::thread> m_serving;
    std::atomic<qint64> m_uiCpuAtLastByte{0};
    std::optional<loopback::Acceptor> m_acceptor;
};

// Runs a sleeping event loop until a call is done and the list's viewport
// painted after it; the loop ends on the turn after that paint, so the frame
// is counted whole. false when no frame came.
class FrameWait : public QObject
{
public:
    explicit FrameWait(QWidget *viewport) { viewport->installEventFilter(this); }

    bool run(const std::function<QCoro::Task<void>()> &call)
    {
        QEventLoop loop;
        m_loop = &loop;
        m_armed = false;
        m_painted = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(30000);
        auto task = [](FrameWait *self, QCoro::Task<void> t) -> QCoro::Task<void> {
            co_await std::move(t);
            self->m_armed = true; // what the call changed is now marked for the next frame
        }(this, call());
        if (!m_painted)
            loop.exec();
        m_loop = nullptr;
        return m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_armed && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QEventLoop *m_loop = nullptr;
    bool m_armed = false;
    bool m_painted = false;
};

struct Figures
{
    qint64 ui = 0, worst = 0, call = 0;
    double longest = 0, longestCpu = 0;
    int calls = 0;
    void report(benchmark::State &state, bool probing) const
    {
        if (probing) {
            state.counters["longest_turn_ms"] = longest;
            state.counters["longest_turn_cpu_ms"] = longestCpu;
            return;
        }
        state.counters["ui_ms"] = double(ui) / calls / 1e6;
        state.counters["ui_worst_ms"] = double(worst) / 1e6;
        state.counters["ui_call_ms"] = double(call) / calls / 1e6;
    }
};

// Each iteration one call that ends in a frame; `from` gives the UI-thread
// CPU time the wait starts at (the reply's last byte), after the call.
void measure(benchmark::State &state, FrameWait &frame, const std::function<QCoro::Task<void>()> &call,
             const std::function<qint64(qint64 callStart)> &from, bool subtractHold)
{
    const clockid_t clock = bench::uiClock();
    const bool probing = state.range(0) != 0;
    Figures f;
    for (auto _ : state) {
        std::optional<bench::StallProbe> probe;
        if (probing)
            probe.emplace();
        const qint64 start = bench::cpuNs(clock);
        QElapsedTimer wall;
        wall.start();
        if (!frame.run(call)) {
            state.SkipWithError("no frame came");
            return;
        }
        const qint64 end = bench::cpuNs(clock);
        const double wallMs = wall.nsecsElapsed() / 1e6 - (subtractHold ? kHoldMs : 0);
        state.SetIterationTime(std::max(0.0, wallMs) / 1e3);
        const qint64 ui = end - from(start);
        f.ui += ui;
        f.worst = std::max(f.worst, ui);
        f.call += end - start;
        ++f.calls;
        if (probe) {
            f.longest = std::max(f.longest, probe->longestMs());
            f.longestCpu = std::max(f.longestCpu, probe->longestCpuMs());
        }
    }
    f.report(state, probing);
}

// Runs a sleeping event loop until the UI thread has been quiet for a
// while: what an opening load or an earlier run left to do (its reply's
// last network events, the rows found again, what a closed screen frees) is
// done before anything is timed. false when it never quieted.
bool settle()
{
    constexpr qint64 kQuietNs = 1000000; // UI-thread CPU allowed in a window
    constexpr int kWindowMs = 250;
    const clockid_t clock = bench::uiClock();
    QElapsedTimer all;
    all.start();
    int quiet = 0;
    while (all.elapsed() < 20000) {
        const qint64 start = bench::cpuNs(clock);
        QEventLoop loop;
        QTimer::singleShot(kWindowMs, &loop, &QEventLoop::quit);
        loop.exec();
        quiet = bench::cpuNs(clock) - start < kQuietNs ? quiet + 1 : 0;
        if (quiet == 2)
            return true;
    }
    return false;
}

// A shown window with one screen pushed, its opening load arrived and done.
struct Shown
{
    BenchWindow window;
    bool ok = false; // shown, and the opening load arrived
    Shown(Screen *screen, const std::function<bool()> &opened)
    {
        window.nav->push(screen);
        ok = QTest::qWaitForWindowExposed(&window.window) && QTest::qWaitFor(opened, 60000) && settle();
    }
    ~Shown()
    {
        window.nav->pop();
        QCoreApplication::processEvents();
    }
};

// what the client did before replies were parsed off the UI thread: the
// reply read whole, parsed as it arrives
QCoro::Task<void> searchParsedOnUiThread(CustomerController *c)
{
    const RestReply reply = co_await rest::post(QStringLiteral("caricus"), master::cariForm(QString()));
    c->unpaged = true;
    c->assignRows(rest::parseRows(reply));
}

void masterSearch(benchmark::State &state, bool onUiThread)
{
    CannedServer server(bench::replyBody(bench::customerRows(kRows)), bench::uiClock());
    auto *c = ctrl<CustomerController>();
    auto *screen = new DataCustomerScreen;
    Shown shown(screen,
                [&] { return screen->rowsModel()->rowCount() == kRows && c->requestsInFlight() == 0; });
    if (!shown.ok) {
        state.SkipWithError("the list did not open");
        return;
    }
    FrameWait frame(screen->listView()->viewport());
    measure(
        state, frame, [&] { return onUiThread ? searchParsedOnUiThread(c) : c->search(QString()); },
        [&](qint64) { return server.uiCpuAtLastByte(); }, true);
    if (screen->rowsModel()->rowCount() != kRows)
        state.SkipWithError("the rows did not arrive");
    c->assignRows({});
}

void BM_MasterSearchParsedOnUiThread(benchmark::State &state)
{
    masterSearch(state, true);
}
void BM_MasterSearch(benchmark::State &state)
{
    masterSearch(state, false);
}

// The register shows its 100,000 documents scrolled to the end, the last
// card tapped: what a reload must find again, and what a tap costs.
struct SelectedRegister
{
    CannedServer server{bench::replyBody(bench::registerRows(kRows)), bench::uiClock()};
    PobahanController *c = ctrl<PobahanController>();
    DataPobahanScreen *screen = new DataPobahanScreen;
    Shown shown{screen, [this] { return screen->model()->rowCount() == kRows; }};
    FrameWait frame{screen->list()->viewport()};

    SelectedRegister()
    {
        screen->list()->scrollToBottom();
        QCoreApplication::processEvents();
        tap(kRows - 1);
        settled = settle();
    }
    bool settled = false;
    void tap(int row)
    {
        QAbstractItemView *list = screen->list();
        // the card's own area, left of its edit and delete parts
        const QRect item = list->visualRect(screen->model()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 40, item.center().y()));
    }
    bool selected(int row) const { return c->selectedIndex() == std::optional<int>(row); }
};

void BM_RegisterReloadWithCardSelected(benchmark::State &state)
{
    SelectedRegister r;
    if (!r.shown.ok || !r.selected(kRows - 1)) {
        state.SkipWithError("no card selected");
        return;
    }
    measure(
        state, r.frame, [&] { return r.c->select_data(); },
        [&](qint64) { return r.server.uiCpuAtLastByte(); }, true);
    if (!r.selected(kRows - 1))
        state.SkipWithError("the selection did not follow its document");
}

void BM_RegisterTapOnCard(benchmark::State &state)
{
    SelectedRegister r;
    if (!r.shown.ok || !r.settled || !r.selected(kRows - 1)) {
        state.SkipWithError("no card selected");
        return;
    }
    int turn = 0;
    measure(
        state, r.frame,
        [&]() -> QCoro::Task<void> {
            r.tap(kRows - 1 - (turn ^= 1));
            co_return;
        },
        [](qint64 start) { return start; }, false);
    if (!r.selected(kRows - 1 - turn))
        state.SkipWithError("the tap selected no card");
}

} // namespace

// Argument 1: with the stall probe (only longest_turn_ms), 0: without it.
BENCHMARK(BM_MasterSearchParsedOnUiThread)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK(BM_MasterSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_RegisterReloadWithCardSelected)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK(BM_RegisterTapOnCard)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

int main(int argc, char **argv)
{
    return bench::runAsManager(argc, argv);
}
