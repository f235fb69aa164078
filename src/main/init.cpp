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

namespace {
template <class T>
void reg() { sl.registerFactory<T>(); }
}

QCoro::Task<void> init()
{
    reg<WirlenpoController>(); // 1
    reg<HomeController>(); // 2
    reg<AccountController>(); // 3
    reg<LapPoController>(); // 4
    reg<LapPonController>(); // 5
    reg<BeliController>(); // 6
    reg<LapSoController>(); // 7
    reg<LapBeliController>(); // 8
    reg<PonController>(); // 9
    reg<PoController>(); // 10
    reg<EmklController>(); // 11
    reg<GudangController>(); // 12
    reg<CustomerController>(); // 13
    reg<PegController>(); // 14
    reg<BhnController>(); // 15
    reg<StokController>(); // 16
    reg<LoginController>(); // 17
    reg<RegisterController>(); // 18
    reg<db_controller>(); // 19
    reg<KasmasukController>(); // 20
    reg<KaskeluarController>(); // 21
    reg<BankmasukController>(); // 22
    reg<BankkeluarController>(); // 23
    reg<MemoController>(); // 24
    reg<PenerimaanController>(); // 25
    reg<BrgController>(); // 26
    reg<SupplierController>(); // 27
    reg<BahanController>(); // 28
    reg<NonbahanController>(); // 29
    reg<MesinController>(); // 30
    reg<SparepartController>(); // 31
    reg<TumioController>(); // 32
    reg<PobahanController>(); // 33
    reg<PononbahanController>(); // 34
    reg<PoimportController>(); // 35
    reg<PomesinController>(); // 36
    reg<PosparepartController>(); // 37
    reg<BelibahanController>(); // 38
    reg<BelinonbahanController>(); // 39
    reg<BeliimportController>(); // 40
    reg<BelimesinController>(); // 41
    reg<BelisparepartController>(); // 42
    reg<ThutbahanController>(); // 43
    reg<ThutnonbahanController>(); // 44
    reg<ThutimportController>(); // 45
    reg<ThutmesinController>(); // 46
    reg<ThutsparepartController>(); // 47
    reg<HutbahanController>(); // 48
    reg<MutasibhnController>(); // 49
    reg<MutasibrgController>(); // 50
    reg<PakaibhnController>(); // 51
    reg<TerimabhnController>(); // 52
    reg<SoController>(); // 53
    reg<SuratController>(); // 54
    reg<JualController>(); // 55
    reg<TpiuController>(); // 56
    reg<PiuController>(); // 57
    reg<LapPobahanController>(); // 58
    reg<LapBelibahanController>(); // 59
    reg<LapThutbahanController>(); // 60
    reg<LapHutbahanController>(); // 61
    reg<LapStockabahanController>(); // 62
    reg<LapKasController>(); // 63
    reg<LapBankController>(); // 64
    reg<LapMemoController>(); // 65
    co_return;
}

QList<QByteArray> controllerScopeEntries()
{
    // outermost first
    return {
        controllerName<SupplierController>(),
        controllerName<BahanController>(),
        controllerName<NonbahanController>(),
        controllerName<MesinController>(),
        controllerName<SparepartController>(),
        controllerName<TumioController>(),
        controllerName<PobahanController>(),
        controllerName<PononbahanController>(),
        controllerName<PoimportController>(),
        controllerName<PomesinController>(),
        controllerName<PosparepartController>(),
        controllerName<BelibahanController>(),
        controllerName<BelinonbahanController>(),
        controllerName<BeliimportController>(),
        controllerName<BelimesinController>(),
        controllerName<BelisparepartController>(),
        controllerName<ThutbahanController>(),
        controllerName<ThutnonbahanController>(),
        controllerName<ThutimportController>(),
        controllerName<ThutmesinController>(),
        controllerName<ThutsparepartController>(),
        controllerName<HutbahanController>(),
        controllerName<PakaibhnController>(),
        controllerName<TerimabhnController>(),
        controllerName<MutasibhnController>(),
        controllerName<MutasibrgController>(),
        controllerName<SoController>(),
        controllerName<SuratController>(),
        controllerName<JualController>(),
        controllerName<TpiuController>(),
        controllerName<PiuController>(),
        controllerName<LapPobahanController>(),
        controllerName<LapBelibahanController>(),
        controllerName<LapThutbahanController>(),
        controllerName<LapHutbahanController>(),
        controllerName<LapStockabahanController>(),
        controllerName<LapKasController>(),
        controllerName<LapBankController>(),
        controllerName<LapMemoController>(),
        controllerName<WirlenpoController>(),
        controllerName<HomeController>(),
        controllerName<AccountController>(),
        controllerName<LapPoController>(),
        controllerName<LapBeliController>(),
        controllerName<LapPonController>(),
        controllerName<LapSoController>(),
        controllerName<PonController>(),
        controllerName<PoController>(),
        controllerName<BeliController>(),
        controllerName<EmklController>(),
        controllerName<GudangController>(),
        controllerName<CustomerController>(),
        controllerName<PegController>(),
        controllerName<BhnController>(),
        controllerName<StokController>(),
        controllerName<LoginController>(),
        controllerName<RegisterController>(),
        controllerName<db_controller>(),
        controllerName<KasmasukController>(),
        controllerName<KaskeluarController>(),
        controllerName<BankmasukController>(),
        controllerName<BankkeluarController>(),
        controllerName<MemoController>(),
        controllerName<PenerimaanController>(),
        controllerName<BrgController>(),
    };
}
