// One digit typed into the amount of a voucher line, with what it causes:
// the amount read, the voucher total recomputed and the form repainted.
// A 200-line voucher against a 5-line one (goal: at most 1.5 times as long).
#include "bench_support.h"
#include "controller/kasmasuk_controller.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "form_keystrokes.h"
#include "support/test_env.h"
#include "view/kasmasuk/add_kasmasuk_screen.h"

namespace {
void BM_AmountKeystroke(benchmark::State &state)
{
    const int lines = int(state.range(0));
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = 1;
    auto *c = ctrl<KasmasukController>();
    BenchWindow w;
    auto *form = openWithLines<AddKasMasukScreen>(w, c, lines, [](int i) {
        return Row{{"NO_ID", i},
                   {"ACNO", QString("41%1").arg(i)},
                   {"NACNO", "Penjualan"},
                   {"URAIAN", "faktur"},
                   {"JUMLAH", 1000.0}};
    });
    DocumentLines *cart = c->data_account_keranjang();
    if (!QTest::qWaitForWindowExposed(&w.window))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    typeAndTakeBack(state, form->lines().at(0)->editor(4), state.range(1) != 0);
    // the total followed the last keystroke
    const Money first = cart->amount(0, "JUMLAH").value_or(Money::fromSen(-1));
    state.counters["total_ok"] = c->sumTotal() == first.plus(Money::fromSen(100000 * (lines - 1)));
    state.counters["lines"] = cart->size();
    state.counters["rows_made"] = form->lines().size();
    w.nav->pop();
    QCoreApplication::processEvents();
}
// Args: lines, and 1 with the repaint (0: the value and the total alone)
BENCHMARK(BM_AmountKeystroke)
    ->Args({5, 1})
    ->Args({200, 1})
    ->Args({5, 0})
    ->Args({200, 0})
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    TestEnv env;
    return bench::run(argc, argv);
}
