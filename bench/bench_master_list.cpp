// A master list showing a 10,000-row search reply: parsing the reply,
// replacing the list's rows and painting the first screenful, against
// parsing the same reply alone, each iteration timing both (ratio_to_parse;
// times are the UI thread's CPU).
#include "bench_support.h"
#include "controller/customer_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/customer/data_customer_screen.h"
#include "view/master/master_list_model.h"

#include <QAbstractItemView>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
RestReply reply(int n)
{
    return bench::reply(bench::customerRows(n));
}

void BM_ParseReply(benchmark::State &state)
{
    const RestReply r = reply(10000);
    for (auto _ : state) {
        Rows rows = rest::parseRows(r);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ParseReply)->Unit(benchmark::kMillisecond);

// what a search reply does: the rows replace the controller's list, the
// controller notifies, the screen's model takes them and the view paints
void BM_ParseReplaceAndPaint(benchmark::State &state)
{
    const RestReply r = reply(10000);
    FakeServer server; // the list's own first page: empty
    server.useForClient();
    server.on("countcuspaginate", FakeServer::Answer::count(0));
    QMainWindow window;
    window.resize(1280, 800);
    auto *nav = new Navigator(&window);
    window.setCentralWidget(nav);
    window.show();
    auto *c = ctrl<CustomerController>();
    auto *screen = new DataCustomerScreen;
    nav->push(screen);
    if (!QTest::qWaitFor([&] { return server.requests().size() == 2; }))
        state.SkipWithError("the list did not open");
    QCoreApplication::processEvents();
    QAbstractItemView *view = screen->listView();
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    bench::Ratio ratio;
    for (auto _ : state) {
        // the bare parse of the same reply, next to each search; its rows
        // freed as the list frees the rows it replaces
        ratio.addBaseline([&] {
            Rows rows = rest::parseRows(r);
            benchmark::DoNotOptimize(rows.size());
        });
        ratio.addMeasured(state, [&] {
            c->unpaged = true;
            c->assignRows(rest::parseRows(r));
            view->doItemsLayout();
            QPainter p(&canvas);
            view->viewport()->render(&p);
        });
    }
    ratio.report(state, "ratio_to_parse");
    state.counters["rows"] = screen->rowsModel()->rowCount();
    nav->pop();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ParseReplaceAndPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    return bench::run(argc, argv);
}
