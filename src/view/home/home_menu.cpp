#include "view/home/home_menu.h"

#include "view/account/data_account_screen.h"
#include "view/bahan/data_bahan_screen.h"
#include "view/bankkeluar/bankkeluar_screen.h"
#include "view/bankmasuk/bankmasuk_screen.h"
#include "view/belibahan/data_belibahan_screen.h"
#include "view/brg/data_brg_screen.h"
#include "view/customer/data_customer_screen.h"
#include "view/hutbahan/data_hutbahan_screen.h"
#include "view/jual/data_jual_screen.h"
#include "view/kaskeluar/kaskeluar_screen.h"
#include "view/kasmasuk/kasmasuk_screen.h"
#include "view/laporan/lap_bank_screen.h"
#include "view/laporan/lap_belibahan_screen.h"
#include "view/laporan/lap_hutbahan_screen.h"
#include "view/laporan/lap_kas_screen.h"
#include "view/laporan/lap_memo_screen.h"
#include "view/laporan/lap_pobahan_screen.h"
#include "view/laporan/lap_stockabahan_screen.h"
#include "view/laporan/lap_thutbahan_screen.h"
#include "view/memo/memo_screen.h"
#include "view/mutasibhn/mutasibhn_screen.h"
#include "view/mutasibrg/mutasibrg_screen.h"
#include "view/pakaibhn/pakaibhn_screen.h"
#include "view/piu/data_piu_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/so/data_so_screen.h"
#include "view/supplier/data_supplier_screen.h"
#include "view/surat/data_surat_screen.h"
#include "view/terimabhn/terimabhn_screen.h"
#include "view/thutbahan/data_thutbahan_screen.h"
#include "view/tpiu/data_tpiu_screen.h"

Screen *HomeMenuGroup::screenFor(int value) const
{
    for (const HomeMenuItem &item : items)
        if (item.value == value)
            return item.make();
    return nullptr;
}

namespace {
template <class S> HomeMenuItem item(const char *label, const char *image, int value)
{
    return {QString::fromUtf8(label), QString::fromUtf8(image), value,
            [] { return static_cast<Screen *>(new S()); }};
}

QList<HomeMenu> build()
{
    const char *list = "ic_list";
    const char *bahan = "ic_add";
    const char *po = "ic_po";
    return {
        {QStringLiteral("Master"),
         QStringLiteral("ic_list"),
         QStringLiteral("Menu Master"),
         {
             {QStringLiteral("Pemasaran"),
              QStringLiteral("ic_ongkir"),
              {item<DataBrgScreen>("Barang", "ic_pembelian", 101),
               item<DataCustomerScreen>("Customer", "ic_user_warna", 102)}},
             {QStringLiteral("Pembelian"),
              QStringLiteral("ic_tax"),
              {item<DataBahanScreen>("Bahan", "ic_pembelian", 201),
               item<DataSupplierScreen>("Supplier", "ic_staff", 202)}},
             {QStringLiteral("Akuntansi"),
              QStringLiteral("ic_edit"),
              {item<DataAccountScreen>("Account", "ic_po", 301)}},
         }},
        {QStringLiteral("Transaksi"),
         QStringLiteral("ic_pembelian"),
         QStringLiteral("Menu Transaksi"),
         {
             {QStringLiteral("Pemasaran"),
              QStringLiteral("ic_ongkir"),
              {item<DataSoScreen>("Sales Order", list, 101), item<DataSuratScreen>("Surat Jalan", list, 102),
               item<DataJualScreen>("Penjualan", list, 103),
               item<DataTpiuScreen>("Transaksi Piutang", list, 104),
               item<DataPiuScreen>("Pembayaran Piutang", list, 105)}},
             {QStringLiteral("Pembelian"),
              QStringLiteral("ic_tax"),
              {item<DataPobahanScreen>("Purchase Order", list, 201),
               item<DataBelibahanScreen>("Pembelian bahan", list, 202),
               item<DataThutbahanScreen>("Transaksi Hutang", list, 203),
               item<DataHutbahanScreen>("Pembayaran Hutang", list, 204)}},
             {QStringLiteral("Akuntansi"),
              QStringLiteral("ic_edit"),
              {item<KasMasukScreen>("Kas Masuk", list, 306), item<KasKeluarScreen>("Kas Keluar", list, 307),
               item<BankMasukScreen>("Bank Masuk", list, 308),
               item<BankKeluarScreen>("Bank Keluar", list, 309), item<MemoScreen>("Memorial", list, 310)}},
             {QStringLiteral("Lainnya"),
              QStringLiteral("ic_more"),
              {item<MutasibhnScreen>("Koreksi Stok Bahan", "ic_ongkir", 401),
               item<MutasibrgScreen>("Koreksi Stok Barang", "ic_ongkir", 402),
               item<PakaibhnScreen>("Pemakaian Bahan", "ic_download", 403),
               item<TerimabhnScreen>("Penerimaan Bahan", "ic_diskon", 404)}},
         }},
        {QStringLiteral("Laporan"),
         QStringLiteral("ic_po"),
         QStringLiteral("Laporan"),
         {
             {QStringLiteral("Purchase Order"),
              QStringLiteral("ic_pdf"),
              {item<LapPobahanScreen>("Bahan", bahan, 501)}},
             {QStringLiteral("Pembelian"),
              QStringLiteral("ic_pdf"),
              {item<LapBelibahanScreen>("Bahan", bahan, 501)}},
             {QStringLiteral("Transaksi Hutang"),
              QStringLiteral("ic_pdf"),
              {item<LapThutbahanScreen>("Bahan", bahan, 501)}},
             {QStringLiteral("Pembayaran Hutang"),
              QStringLiteral("ic_pdf"),
              {item<LapHutbahanScreen>("Bahan", bahan, 501)}},
             {QStringLiteral("Mutasi"),
              QStringLiteral("ic_pdf"),
              {item<LapStockabahanScreen>("Bahan", bahan, 501)}},
             {QStringLiteral("Lainnya"),
              QStringLiteral("ic_more"),
              {item<LapKasScreen>("Laporan Kas", po, 501), item<LapBankScreen>("Laporan Bank", po, 502),
               item<LapMemoScreen>("Laporan Memorial", po, 503)}},
         }},
    };
}
} // namespace

const QList<HomeMenu> &homeMenus()
{
    static const QList<HomeMenu> menus = build();
    return menus;
}
