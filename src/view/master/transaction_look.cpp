#include "view/master/transaction_look.h"
#include "config/animated_dialog.h"
#include "controller/transaction_controller.h"
#include "view/widget/date_picker.h"

using namespace Qt::StringLiterals;

namespace transactions {
MasterListSpec list(TransactionController *c, const TransactionLook &look,
                    std::function<Screen *(bool isEdit, const Row &row)> makeForm)
{
    const TransactionKeys &k = c->keys();
    return {.title = u"Data "_s + look.title,
            .headers = {u"No Bukti"_s, u"Tanggal"_s, look.reference, u"Kode "_s + look.party,
                        u"Nama "_s + look.party, u"Total"_s},
            .numberHeader = u"No"_s,
            .keys = {u"NO_BUKTI"_s, u"TGL"_s, k.reference, k.code, k.name, u"TOTAL"_s},
            .weights = {1, 2, 3, 2, 3, 4, 3, 2},
            .makeForm = std::move(makeForm)};
}

MasterFormSpec form(TransactionController *c, const TransactionLook &look,
                    std::function<DialogContent *(const QString &selectedNo)> picker)
{
    const TransactionKeys &k = c->keys();
    MasterInput number{u"No Bukti"_s, u"NO_BUKTI"_s};
    MasterInput date{u"Tanggal"_s, u"TGL"_s};
    date.readOnly = true;
    date.icon = u"ic_tanggal"_s;
    date.onTap = [c](QWidget *context) { pickDate(context, c->tgl(), [c](QDate d) { c->setTgl(d); }); };
    MasterInput reference{look.reference, k.reference, u"Cari Disini"_s};
    reference.icon = u"ic_search"_s;
    reference.onTap = [c, picker = std::move(picker)](QWidget *context) {
        showAnimatedDialog(context, picker(c->referenceController.text()));
    };
    MasterInput code{u"Kode "_s + look.party, k.code};
    code.readOnly = true;
    MasterInput name{u"Nama "_s + look.party, k.name};
    name.readOnly = true;
    MasterInput total{u"Total"_s, u"TOTAL"_s, u"Rp 0"_s};
    total.amount = true;
    const MasterTab tab{
        .title = look.title,
        .rows = {{number, date}, {reference, code}, {name}, {total}, {{u"Notes"_s, u"NOTES"_s}}},
        .columns = 2};
    return {u"Tambah "_s + look.title, u"Edit "_s + look.title, {tab}};
}
} // namespace transactions
