#pragma once
// Every document register of the client as the screen tests drive it: how to
// open it, what the server is asked, who may delete. What the server expects
// is written out here, not read from the code.
#include "core/row.h"
#include "support/screen_harness.h"
#include "view/bankkeluar/bankkeluar_screen.h"
#include "view/bankmasuk/bankmasuk_screen.h"
#include "view/belibahan/data_belibahan_screen.h"
#include "view/hutbahan/data_hutbahan_screen.h"
#include "view/jual/data_jual_screen.h"
#include "view/kaskeluar/kaskeluar_screen.h"
#include "view/kasmasuk/kasmasuk_screen.h"
#include "view/memo/memo_screen.h"
#include "view/mutasibhn/mutasibhn_screen.h"
#include "view/mutasibrg/mutasibrg_screen.h"
#include "view/pakaibhn/pakaibhn_screen.h"
#include "view/piu/data_piu_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/so/data_so_screen.h"
#include "view/surat/data_surat_screen.h"
#include "view/terimabhn/terimabhn_screen.h"

#include <QTest>
#include <functional>

struct RegisterKind
{
    QString name;   // the row tag: "po", "jl", "bkm"...
    QString title;  // the register's title
    QString list;   // the endpoint that loads the register
    QString remove; // the endpoint that deletes; empty where the delete runs on the database
    Form removeExtra;
    bool managerDeletes = false; // others get "No Access"
    bool postedKept = false;     // a posted document shows the delivered mark and stays
    std::function<DocumentRegisterScreen *()> make;
};

// who deletes: anyone, a posted document too; or role 1 only, a posted document never
enum class Deletes { ByAnyone, ByManagerUnlessPosted };

template <class S>
RegisterKind kindOf(const QString &name, const QString &title, const QString &list, const QString &remove,
                    Deletes deletes, const Form &removeExtra = {})
{
    const bool manager = deletes == Deletes::ByManagerUnlessPosted;
    return {name, title, list, remove, removeExtra, manager, manager, [] { return new S(); }};
}

inline const QList<RegisterKind> &registerKinds()
{
    using enum Deletes;
    static const QList<RegisterKind> all{
        kindOf<DataPobahanScreen>("po", "Purchase Order Bahan", "tampil_po_bahan", "hapus_po_bahan",
                                  ByAnyone),
        kindOf<TerimabhnScreen>("tr", "Penerimaan Bahan", "tampil_terimabahan", "hapus_terimabhn",
                                ByManagerUnlessPosted),
        kindOf<DataBelibahanScreen>("bl", "Pembelian Bahan", "tampil_beli_bahan", "hapus_beli_bahan",
                                    ByAnyone, {{"posted", ""}}),
        kindOf<DataSoScreen>("so", "Sales Order", "tampil_so", "hapus_so", ByAnyone),
        kindOf<DataSuratScreen>("sj", "Surat Jalan", "tampil_surat_jalan", "hapus_surat_jalan", ByAnyone),
        kindOf<DataJualScreen>("jl", "Transaksi Penjualan", "tampil_jual", "hapus_jual", ByAnyone),
        kindOf<MemoScreen>("memo", "Memorial", "tampil_memo", "hapus_memo", ByManagerUnlessPosted),
        kindOf<MutasibhnScreen>("ka", "Koreksi Stok Bahan", "tampil_mutasibhn", "hapus_mutasibhn",
                                ByManagerUnlessPosted),
        kindOf<MutasibrgScreen>("kb", "Koreksi Stok Barang", "tampil_mutasibrg", "hapus_mutasibrg",
                                ByManagerUnlessPosted),
        kindOf<PakaibhnScreen>("pk", "Pemakaian Bahan", "tampil_pakaibahan", "hapus_pakaibhn",
                               ByManagerUnlessPosted),
        // vouchers are deleted on the database itself
        kindOf<KasMasukScreen>("bkm", "Kas Masuk", "tampil_kas_masuk", "", ByManagerUnlessPosted),
        kindOf<KasKeluarScreen>("bkk", "Kas Keluar", "tampil_kas_keluar", "", ByManagerUnlessPosted),
        kindOf<BankMasukScreen>("bbm", "Bank Masuk", "tampil_bank_masuk", "", ByManagerUnlessPosted),
        kindOf<BankKeluarScreen>("bbk", "Bank Keluar", "tampil_bank_keluar", "", ByManagerUnlessPosted),
        kindOf<DataHutbahanScreen>("hut", "Pembayaran Hutang Bahan", "tampil_hut_bahan", "hapus_hut_bahan",
                                   ByManagerUnlessPosted),
        kindOf<DataPiuScreen>("piu", "Pembayaran Piutang", "tampil_piu", "hapus_piu", ByManagerUnlessPosted),
    };
    return all;
}

inline const RegisterKind &registerKind(const QString &name)
{
    for (const RegisterKind &k : registerKinds())
        if (k.name == name)
            return k;
    qFatal("no register kind %s", qPrintable(name));
}

// one row per register kind, under the column "kind"
inline void registerKindRows(const std::function<bool(const RegisterKind &)> &which = {})
{
    QTest::addColumn<QString>("kind");
    for (const RegisterKind &k : registerKinds())
        if (!which || which(k))
            QTest::newRow(qPrintable(k.name)) << k.name;
}

// a document as any register lists it: the party under the keys of both
// sides, the amounts every card reads
inline Row registerRow(const QString &number, int posted = 0)
{
    return Row{{"NO_ID", 1},          {"NO_BUKTI", number},
               {"TGL", "2026-12-15"}, {"JTEMPO", "2026-12-15"},
               {"KODES", "S001"},     {"NAMAS", "CV Sumber Makmur"},
               {"KODEC", "C001"},     {"NAMAC", "Toko Maju"},
               {"KET", "setoran"},    {"NOTES", "kirim pagi"},
               {"TOTAL_QTY", 3.0},    {"TOTAL", 150000},
               {"NETT", 150000},      {"DEBET", 150000},
               {"KREDIT", 150000},    {"JUMLAH", 150000},
               {"POSTED", posted}};
}

// the register of a kind, pushed onto the harness's window
inline DocumentRegisterScreen *openRegister(ScreenHarness &h, const QString &name)
{
    return h.push(registerKind(name).make());
}
