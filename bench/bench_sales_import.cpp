// A delivery note of 500 lines imported into the sale form: its reply read,
// the cart replaced, the form laid out and painted; against parsing the same
// reply alone (goal: at most three times), each iteration timing both
// (ratio_to_parse; times are the UI thread's CPU), and against a bare
// QJsonDocument parse (ratio_to_json_parse).
#include "bench_support.h"
#include "controller/jual_controller.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "core/rest.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/jual/add_jual_screen.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
RestReply noteLines(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(QJsonObject{{"NO_ID", i + 1},
                                {"NO_BUKTI", "SJ2612BR-7"},
                                {"KD_BRG", QString("KP-%1").arg(i, 3, 10, QChar('0'))},
                                {"NA_BRG", "Kopi Bubuk & Gula"},
                                {"SATUAN", "pak"},
                                {"KET", i % 3 ? "" : "kemasan 250 g"},
                                {"HARGA", 45000.0 + i},
                                {"QTY", "2"},
                                {"TOTAL", 90000.0 + 2 * i}});
    RestReply r;
    r.status = 200;
    r.contentType = "application/json";
    r.body = QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
    return r;
}

// the import as the picker starts it, with the note's reply already arrived
class ImportedSale : public JualController
{
public:
    using JualController::importFrom;
};

QCoro::Task<Rows> read(const RestReply &reply)
{
    co_return rest::parseRows(reply);
}

QCoro::Task<void> imported(QCoro::Task<bool> import)
{
    co_await std::move(import);
}

// the same lines with other quantities
const RestReply &rOther(const RestReply &r)
{
    static const RestReply other = [&r] {
        RestReply o = r;
        o.body.replace("\"QTY\":\"2\"", "\"QTY\":\"3\"");
        return o;
    }();
    return other;
}

void BM_ParseReply(benchmark::State &state)
{
    const RestReply r = noteLines(int(state.range(0)));
    for (auto _ : state) {
        Rows rows = rest::parseRows(r);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ParseReply)->Arg(500)->Unit(benchmark::kMillisecond);

// Arg 1: 1 the window paints what the import changed, as a real window does
// at its next frame; 2 the whole form is painted afresh; 0 that whole paint
// alone, without an import (what a full repaint costs anyway)
void BM_ImportIntoSaleForm(benchmark::State &state)
{
    const int n = int(state.range(0));
    const int paint = int(state.range(1));
    const RestReply r = noteLines(n);
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = 1;
    auto *c = ctrl<JualController>();
    QMainWindow window;
    window.resize(1280, 800);
    auto *nav = new Navigator(&window);
    window.setCentralWidget(nav);
    window.show();
    auto *form = new AddJualScreen(false);
    nav->push(form);
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    QImage canvas(form->size(), QImage::Format_ARGB32_Premultiplied);
    const QList<std::pair<QString, QString>> fields{
        {"NO_SJ", "NO_BUKTI"}, {"KODEC", "KODEC"}, {"NAMAC", "NAMAC"}};
    const auto import = &ImportedSale::importFrom;
    int turn = 0;
    bench::Ratio ratio;
    for (auto _ : state) {
        // the bare parse of the same reply, next to each import
        ratio.addBaseline([&] {
            Rows rows = rest::parseRows(r);
            benchmark::DoNotOptimize(rows.size());
        });
        ratio.addBareBaseline([&] { bench::bareParse(r.body); });
        ratio.addMeasured(state, [&] {
            if (paint != 0) {
                // two notes in turn, so that every import changes what is shown
                const QString number = (turn ^= 1) ? "SJ2612BR-7" : "SJ2612BR-8";
                const Row note{{"NO_BUKTI", number}, {"KODEC", "C007"}, {"NAMAC", "Toko Maju & Sons"}};
                // its lines are read on a worker: the loop sleeps while it waits
                const RestReply &reply = turn ? r : rOther(r);
                bench::wait(imported((c->*import)(note, fields, [&reply] { return read(reply); })));
                QCoreApplication::processEvents(); // the layouts the import asked for
            }
            if (paint == 1) {
                window.repaint(0, 0, 1, 1); // paints every region marked dirty, at once
            } else {
                QPainter p(&canvas);
                form->render(&p);
            }
        });
    }
    ratio.report(state, "ratio_to_parse", "ratio_to_json_parse");
    state.counters["lines"] = c->lines()->size();
    state.counters["rows_made"] = form->findChildren<LineRow *>().size();
    if (!qEnvironmentVariableIsEmpty("BENCH_IMPORT_PNG"))
        form->grab().save(qEnvironmentVariable("BENCH_IMPORT_PNG"));
    nav->pop();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ImportIntoSaleForm)
    ->Args({500, 1})
    ->Args({500, 2})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    TestEnv env;
    return bench::run(argc, argv);
}
