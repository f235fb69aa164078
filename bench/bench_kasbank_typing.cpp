// One digit typed into the amount of a voucher line, with what it causes:
// the amount read, the voucher total recomputed and the form repainted.
// A 200-line voucher against a 5-line one (goal: at most 1.5 times as long).
#include "controller/kasmasuk_controller.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/kasmasuk/add_kasmasuk_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
void BM_AmountKeystroke(benchmark::State &state)
{
    const int lines = int(state.range(0));
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = 1;
    auto *c = ctrl<KasmasukController>();
    QMainWindow window;
    window.resize(1280, 800);
    auto *nav = new Navigator(&window);
    window.setCentralWidget(nav);
    Navigator::setRoot(nav);
    window.show();
    auto *form = new AddKasMasukScreen(true, Row{{"NO_BUKTI", "BKM-B"}, {"TGL", "2026-12-15"}});
    nav->push(form);
    QCoreApplication::processEvents();
    DocumentLines *cart = c->data_account_keranjang();
    QList<Line> read;
    for (int i = 0; i < lines; ++i)
        read.append(cart->fromStored(Row{{"NO_ID", i},
                                         {"ACNO", QString("41%1").arg(i)},
                                         {"NACNO", "Penjualan"},
                                         {"URAIAN", "faktur"},
                                         {"JUMLAH", 1000.0}}));
    cart->replace(read);
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    QLineEdit *amount = form->lines().at(0)->editor(4);
    amount->setFocus();
    amount->end(false);
    QCoreApplication::processEvents();
    bool grow = true;
    for (auto _ : state) {
        if (grow)
            QTest::keyClick(amount, '5');
        else
            QTest::keyClick(amount, Qt::Key_Backspace);
        grow = !grow;
        QCoreApplication::processEvents(); // the repaint the keystroke asked for
    }
    // the total followed the last keystroke
    const double first = cart->number(0, "JUMLAH").value_or(-1);
    state.counters["total_ok"] = c->sumTotal() == first + 1000.0 * (lines - 1);
    state.counters["lines"] = form->lines().size();
    nav->pop();
    QCoreApplication::processEvents();
    Navigator::setRoot(nullptr);
}
BENCHMARK(BM_AmountKeystroke)->Arg(5)->Arg(200)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    TestEnv env;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
