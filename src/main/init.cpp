#include "main/init.h"

#include "controller/account_controller.h"
#include "controller/auxiliary_controllers.h"
#include "controller/bahan_controller.h"
#include "controller/bankkeluar_controller.h"
#include "controller/bankmasuk_controller.h"
#include "controller/belibahan_controller.h"
#include "controller/brg_controller.h"
#include "controller/customer_controller.h"
#include "controller/db_controller.h"
#include "controller/home_controller.h"
#include "controller/hutbahan_controller.h"
#include "controller/jual_controller.h"
#include "controller/kaskeluar_controller.h"
#include "controller/kasmasuk_controller.h"
#include "controller/laporan_bank_controller.h"
#include "controller/laporan_belibahan_controller.h"
#include "controller/laporan_hutbahan_controller.h"
#include "controller/laporan_kas_controller.h"
#include "controller/laporan_memo_controller.h"
#include "controller/laporan_pobahan_controller.h"
#include "controller/laporan_stockabahan_controller.h"
#include "controller/laporan_thutbahan_controller.h"
#include "controller/login_controller.h"
#include "controller/memo_controller.h"
#include "controller/mutasibhn_controller.h"
#include "controller/mutasibrg_controller.h"
#include "controller/pakaibhn_controller.h"
#include "controller/piu_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/register_controller.h"
#include "controller/so_controller.h"
#include "controller/supplier_controller.h"
#include "controller/surat_controller.h"
#include "controller/terimabhn_controller.h"
#include "controller/thutbahan_controller.h"
#include "controller/tpiu_controller.h"
#include "controller/wirlenpo_controller.h"

#include <QCoroTask>
#include <iterator>

namespace {
// One controller class: how its factory is registered, its registry key and
// the place of its entry in the controller scope (1 = outermost).
struct Registration
{
    void (*add)();
    QByteArray (*name)();
    int scopePosition;
};

template <class T> constexpr Registration entry(int scopePosition)
{
    return {[] { sl.registerFactory<T>(); }, &controllerName<T>, scopePosition};
}

// Every controller, in the order init registers them.
constexpr Registration kRegistrations[] = {
    entry<WirlenpoController>(40),
    entry<HomeController>(41),
    entry<AccountController>(42),
    entry<LapPoController>(43),
    entry<LapPonController>(45),
    entry<BeliController>(49),
    entry<LapSoController>(46),
    entry<LapBeliController>(44),
    entry<PonController>(47),
    entry<PoController>(48),
    entry<EmklController>(50),
    entry<GudangController>(51),
    entry<CustomerController>(52),
    entry<PegController>(53),
    entry<BhnController>(54),
    entry<StokController>(55),
    entry<LoginController>(56),
    entry<RegisterController>(57),
    entry<db_controller>(58),
    entry<KasmasukController>(59),
    entry<KaskeluarController>(60),
    entry<BankmasukController>(61),
    entry<BankkeluarController>(62),
    entry<MemoController>(63),
    entry<PenerimaanController>(64),
    entry<BrgController>(65),
    entry<SupplierController>(1),
    entry<BahanController>(2),
    entry<NonbahanController>(3),
    entry<MesinController>(4),
    entry<SparepartController>(5),
    entry<TumioController>(6),
    entry<PobahanController>(7),
    entry<PononbahanController>(8),
    entry<PoimportController>(9),
    entry<PomesinController>(10),
    entry<PosparepartController>(11),
    entry<BelibahanController>(12),
    entry<BelinonbahanController>(13),
    entry<BeliimportController>(14),
    entry<BelimesinController>(15),
    entry<BelisparepartController>(16),
    entry<ThutbahanController>(17),
    entry<ThutnonbahanController>(18),
    entry<ThutimportController>(19),
    entry<ThutmesinController>(20),
    entry<ThutsparepartController>(21),
    entry<HutbahanController>(22),
    entry<MutasibhnController>(25),
    entry<MutasibrgController>(26),
    entry<PakaibhnController>(23),
    entry<TerimabhnController>(24),
    entry<SoController>(27),
    entry<SuratController>(28),
    entry<JualController>(29),
    entry<TpiuController>(30),
    entry<PiuController>(31),
    entry<LapPobahanController>(32),
    entry<LapBelibahanController>(33),
    entry<LapThutbahanController>(34),
    entry<LapHutbahanController>(35),
    entry<LapStockabahanController>(36),
    entry<LapKasController>(37),
    entry<LapBankController>(38),
    entry<LapMemoController>(39),
};
constexpr int kCount = int(std::size(kRegistrations));
static_assert(kCount == 65);

// every scope place from 1 to 65 taken exactly once
constexpr bool scopePlacesAreAPermutation()
{
    bool seen[kCount + 1] = {};
    for (const Registration &r : kRegistrations) {
        if (r.scopePosition < 1 || r.scopePosition > kCount || seen[r.scopePosition])
            return false;
        seen[r.scopePosition] = true;
    }
    return true;
}
static_assert(scopePlacesAreAPermutation());
} // namespace

QCoro::Task<void> init()
{
    for (const Registration &r : kRegistrations)
        r.add();
    co_return;
}

QList<QByteArray> controllerScopeEntries()
{
    // outermost first
    QList<QByteArray> entries(kCount);
    for (const Registration &r : kRegistrations)
        entries[r.scopePosition - 1] = r.name();
    return entries;
}
