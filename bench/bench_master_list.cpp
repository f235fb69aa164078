// A master list showing a 10,000-row search reply: parsing the reply,
// replacing the list's rows and painting the first screenful, against
// parsing the same reply alone.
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
RestReply reply(int n)
{
    const QStringList keys{"ALAMAT", "KOTA", "TELPON1",   "HP",       "FAX",      "KONTAK",
                           "EMAIL",  "BANK", "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA",
                           "PKP",    "NPWP", "BARANG",    "DISKON",   "HARGA",    "AKT"};
    QJsonArray rows;
    for (int i = 0; i < n; ++i) {
        QJsonObject r{{"NO_ID", i + 1},
                      {"KODEC", QString("C%1").arg(i + 1, 5, 10, QLatin1Char('0'))},
                      {"NAMAC", QString("PT. Pelanggan Sejahtera %1").arg(i + 1)}};
        for (const QString &k : keys)
            r.insert(k, k.toLower() + " " + QString::number(i));
        rows.append(r);
    }
    RestReply r;
    r.status = 200;
    r.contentType = "application/json";
    r.body = QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
    return r;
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
    for (auto _ : state) {
        c->list = rest::parseRows(r);
        c->unpaged = true;
        c->notifyListeners();
        view->doItemsLayout();
        QPainter p(&canvas);
        view->viewport()->render(&p);
    }
    state.counters["rows"] = screen->rowsModel()->rowCount();
    nav->pop();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ParseReplaceAndPaint)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    return bench::run(argc, argv);
}
