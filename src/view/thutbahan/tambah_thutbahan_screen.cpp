#include "view/thutbahan/tambah_thutbahan_screen.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "view/thutbahan/pilih_belibahan.h"
#include "view/widget/date_picker.h"

using namespace Qt::StringLiterals;

namespace {
MasterTab thutbahanFields(ThutbahanController *c)
{
    MasterInput number{u"No Bukti"_s, u"NO_BUKTI"_s};
    MasterInput date{u"Tanggal"_s, u"TGL"_s};
    date.readOnly = true;
    date.icon = u"ic_tanggal"_s;
    date.onTap = [c](QWidget *context) { pickDate(context, c->tgl(), [c](QDate d) { c->setTgl(d); }); };
    MasterInput purchase{u"No Beli"_s, u"NO_BELI"_s, u"Cari Disini"_s};
    purchase.icon = u"ic_search"_s;
    purchase.onTap = [c](QWidget *context) {
        showAnimatedDialog(context, new PilihBelibahan(c->nobeliController.text(), c));
    };
    MasterInput code{u"Kode Supplier"_s, u"KODES"_s};
    code.readOnly = true;
    MasterInput name{u"Nama Supplier"_s, u"NAMAS"_s};
    name.readOnly = true;
    return {.title = u"Transaksi Hutang Bahan"_s,
            .rows = {{number, date},
                     {purchase, code},
                     {name},
                     {{u"Total"_s, u"TOTAL"_s, u"Rp 0"_s}},
                     {{u"Notes"_s, u"NOTES"_s}}},
            .columns = 2};
}
} // namespace

TambahThutbahanScreen::TambahThutbahanScreen(bool isEdit, Row data)
    : MasterFormScreen(ctrl<ThutbahanController>(),
                       {u"Tambah Transaksi Hutang Bahan"_s,
                        u"Edit Transaksi Hutang Bahan"_s,
                        {thutbahanFields(ctrl<ThutbahanController>())}},
                       isEdit, std::move(data))
{
}
