// A register of 10,000 and of 100,000 documents: parsing its reply,
// replacing its rows and painting the first screenful, against parsing the
// reply alone, each iteration timing both (ratio_to_parse; times are the UI
// thread's CPU), and against a bare QJsonDocument parse (ratio_to_json_parse). And one
// keystroke in a line of a 5-line form against the same keystroke in a
// 200-line form.
#include "bench_support.h"
#include "manager_main.h"
#include "controller/login_controller.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/task_util.h"
#include "form_keystrokes.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/document/register_screen.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"

#include <QAbstractItemView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <QThreadPool>
#include <benchmark/benchmark.h>

namespace {
RestReply reply(int n)
{
    return bench::reply(bench::registerRows(n));
}

void BM_ParseReply(benchmark::State &state)
{
    const RestReply r = reply(int(state.range(0)));
    for (auto _ : state) {
        Rows rows = rest::parseRows(r);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ParseReply)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

// a register controller whose rows are handed to it, as a reply would
class GivenOrders : public PobahanController
{
public:
    void show(Rows rows) { startDetached(replaceRows([rows = std::move(rows)] { return given(rows); })); }

private:
    static QCoro::Task<Rows> given(Rows rows) { co_return rows; }
};

// One controller for the whole run, as the client keeps its controllers: the
// screen's own opening request may answer after the benchmark that opened it.
GivenOrders &orders()
{
    static auto *source = new GivenOrders;
    return *source;
}

// the register as the controller's notification drives it
void BM_ParseReplaceAndPaint(benchmark::State &state)
{
    const RestReply r = reply(int(state.range(0)));
    BenchWindow w;
    GivenOrders &source = orders();
    source.label = QStringLiteral("15/12/2026 - 15/12/2026");
    auto *screen = new DocumentRegisterScreen(&source, PobahanCard::look());
    w.nav->push(screen);
    source.show(rest::parseRows(r));
    if (!QTest::qWaitForWindowExposed(&w.window))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    QWidget *viewport = screen->list()->viewport();
    QImage canvas(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    // second argument 1: the reply is parsed in the loop; 0: two parsed replies take turns
    const bool parse = state.range(1) != 0;
    const Rows parsed[2] = {rest::parseRows(r), rest::parseRows(r)};
    int turn = 0;
    bench::Ratio ratio;
    for (auto _ : state) {
        // the rows a load replaced are freed off the UI thread: not while either part is timed
        QThreadPool::globalInstance()->waitForDone();
        if (parse) { // the bare parse of the same reply, next to each load; its rows freed untimed
            Rows rows;
            ratio.addBaseline([&] { rows = rest::parseRows(r); });
            benchmark::DoNotOptimize(rows.size());
            ratio.addBareBaseline([&] { bench::bareParse(r.body); });
        }
        ratio.addMeasured(state, [&] {
            source.show(parse ? rest::parseRows(r) : parsed[turn ^= 1]);
            QCoreApplication::processEvents(); // the view lays out its items on the next turn
            QPainter p(&canvas);
            viewport->render(&p);
        });
    }
    if (parse)
        ratio.report(state, "ratio_to_parse", "ratio_to_json_parse");
    state.counters["rows"] = screen->model()->rowCount();
    if (!qEnvironmentVariableIsEmpty("BENCH_REGISTER_PNG"))
        canvas.save(qEnvironmentVariable("BENCH_REGISTER_PNG"));
    w.nav->pop();
}
// first argument: the rows of the reply
BENCHMARK(BM_ParseReplaceAndPaint)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);

// one keystroke in the first line's quantity, with the repaint it causes
void BM_KeystrokeInLine(benchmark::State &state)
{
    const int lines = int(state.range(0));
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = 1;
    auto *c = ctrl<PobahanController>();
    BenchWindow w;
    auto *form = openWithLines<AddPobahanScreen>(w, c, lines, [](int i) {
        return Row{{"NO_ID", i},
                   {"KD_BHN", QString("BS-%1").arg(i)},
                   {"NA_BHN", "Besi Siku"},
                   {"SATUAN", "btg"},
                   {"KET", ""},
                   {"HARGA", 12500.0},
                   {"QTY", 1.0}};
    });
    typeAndTakeBack(state, form->lines().at(0)->editor(6), state.range(1) != 0);
    state.counters["lines"] = c->data_bhn_keranjang()->size();
    w.nav->pop();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_KeystrokeInLine)
    ->Args({5, 1})
    ->Args({200, 1})
    ->Args({5, 0})
    ->Args({200, 0})
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    return bench::runAsManager(argc, argv);
}
