// A screen reader over a register of 100,000 documents, in a shown window:
// the reader asks for every card's item (as a walk of the list does, played
// in process), then the rows are replaced as a reload's reply replaces them.
// The reload without a reader pass first is the baseline, in the same run.
// A list hears its model's changes only while a bridge is active: run under
// tests/tools/reader_session.sh (an X display and an accessibility bus).
//
// Counters, per reload:
//   reload_ms        UI-thread CPU of the reload's turn (rows in, the model
//                    reset, the frame that shows them)
//   reload_worst_ms  the same, of the worst reload
//   longest_turn_ms  the longest turn of the UI thread: the reload's, or one
//                    of the 200 ms after it (the items of rows that went
//                    are dropped then)
//   pass_ms          (with a pass) the reader's walk of every item
//   children_ms      (with a pass) every child asked for in one call, as the
//                    bridge answers GetChildren: one turn, whatever the view
#include "bench_support.h"
#include "manager_main.h"
#include "controller/login_controller.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/task_util.h"
#include "form_keystrokes.h"
#include "support/test_env.h"
#include "view/document/register_screen.h"
#include "view/pobahan/data_pobahan_screen.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// a register controller whose rows are handed to it as a reply's would be
class GivenOrders : public PobahanController
{
public:
    void show(Rows rows)
    {
        startDetached(replaceRows([rows = std::move(rows)] { return given(rows); }));
    }

private:
    static QCoro::Task<Rows> given(Rows rows) { co_return rows; }
};

// what a reader asks of every card: its item, its name and its states
double readerPass(QAbstractItemView *list)
{
    const qint64 start = bench::cpuNs();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    const int n = iface->childCount();
    qsizetype said = 0;
    for (int i = 0; i < n; ++i) {
        QAccessibleInterface *item = iface->child(i);
        said += item->text(QAccessible::Name).size();
        QAccessible::uniqueId(item);
        benchmark::DoNotOptimize(item->state());
    }
    benchmark::DoNotOptimize(said);
    return double(bench::cpuNs() - start) / 1e6;
}

// every child and its object path made in one call, as the bridge's GetChildren does
double allChildren(QAbstractItemView *list)
{
    const qint64 start = bench::cpuNs();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QList<QAccessible::Id> ids;
    ids.reserve(iface->childCount());
    for (int i = 0; i < iface->childCount(); ++i)
        ids.append(QAccessible::uniqueId(iface->child(i)));
    benchmark::DoNotOptimize(ids);
    return double(bench::cpuNs() - start) / 1e6;
}

// The longest turn of the UI thread's event loop over `ms` (wall clock
// between ticks of a 1 ms timer): what comes after a reload, such as the
// items of rows that went being dropped.
double longestTurnFor(int ms)
{
    QElapsedTimer wall;
    wall.start();
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = wall.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    tick.start();
    loop.exec();
    return double(longest) / 1e6;
}

void reload(benchmark::State &state, bool pass)
{
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000)) {
        state.SkipWithError("no accessibility bridge: run under tests/tools/reader_session.sh");
        return;
    }
    const Rows full = rest::parseRows(bench::reply(bench::registerRows(kRows)));
    static auto *c = new GivenOrders;
    c->label = QStringLiteral("15/12/2026 - 15/12/2026");
    BenchWindow window;
    auto *screen = new DocumentRegisterScreen(c, PobahanCard::look());
    window.nav->push(screen);
    if (!QTest::qWaitForWindowExposed(&window.window)) {
        state.SkipWithError("no window");
        return;
    }
    QAbstractItemView *list = screen->list();
    c->show(full);
    QCoreApplication::processEvents();
    // the reload halves the rows every other time: the items past the end go too
    const Rows half = full.mid(0, kRows / 2);
    double passMs = 0, childrenMs = 0, longest = 0, worst = 0, total = 0;
    int reloads = 0, turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (pass) {
            passMs += readerPass(list);
            childrenMs += allChildren(list);
        }
        state.ResumeTiming();
        const qint64 start = bench::cpuNs();
        c->show((turn ^= 1) ? half : full);
        QCoreApplication::processEvents(); // the view lays out on the next turn
        list->viewport()->repaint();
        const double ms = double(bench::cpuNs() - start) / 1e6;
        state.PauseTiming();
        longest = std::max(longest, std::max(ms, longestTurnFor(200)));
        worst = std::max(worst, ms);
        total += ms;
        ++reloads;
        // back to every row for the next pass
        if (turn) {
            c->show(full);
            longestTurnFor(200);
        }
        state.ResumeTiming();
    }
    state.counters["reload_ms"] = total / reloads;
    state.counters["reload_worst_ms"] = worst;
    state.counters["longest_turn_ms"] = longest;
    if (pass) {
        state.counters["pass_ms"] = passMs / reloads;
        state.counters["children_ms"] = childrenMs / reloads;
    }
    window.nav->pop();
    QCoreApplication::processEvents();
    c->show({});
    QCoreApplication::processEvents();
}

void BM_RegisterReload(benchmark::State &state)
{
    reload(state, false);
}
void BM_RegisterReloadAfterReaderPass(benchmark::State &state)
{
    reload(state, true);
}

} // namespace

BENCHMARK(BM_RegisterReload)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_RegisterReloadAfterReaderPass)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char **argv)
{
    return bench::runAsManager(argc, argv);
}
