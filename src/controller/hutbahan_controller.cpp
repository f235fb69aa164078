#include "controller/hutbahan_controller.h"
#include "model/data_beli.h"
#include "model/model_belibahan.h"

using namespace Qt::StringLiterals;

namespace {
// The print and exports: the supplier under "Customer", the payment's total
// under "Total"; each line's purchase under "Kode Barang", its note under
// "Nama Barang", the purchase's total under "Harga" and the amount paid under
// "SubTotal"; the footer's two sums stand under those two columns.
OutputMap hutbahanOutput()
{
    using As = OutputCell::As;
    const OutputCell none = OutputCell::empty();
    OutputMap m;
    m.list = {{u"TGL"_s, As::Date},     "NO_BUKTI", "USRNM", "NAMAS", "NOTES", none, "TOTAL",
              {u"POSTED"_s, As::Status}};
    m.document = {{u"TGL"_s, As::Date}, "NO_BUKTI", "USRNM", "NAMAS", "NOTES", {u"POSTED"_s, As::Status}};
    m.line = {"NO_FAKTUR", "URAIAN", none, none, "TOTAL", "BAYAR"};
    m.footerQty = "TOTAL";
    m.footerTotal = "BAYAR";
    m.footer = {none, none, none, OutputCell::caption("Jumlah"), "TOTAL", "BAYAR"};
    return m;
}

DocumentRules hutbahanRules()
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    r.output = hutbahanOutput();
    r.checkItem = [](const Row &row) { DataBeli::fromJson(row); };
    r.emptyLinesOnAdd = u"Belum ada detail Transaksi yang di input"_s;
    r.uniqueLineValue = u"NO_BELI"_s;
    return r;
}
} // namespace

HutbahanController::HutbahanController() : DocumentController(model, model_hutbahan::kind(), hutbahanRules())
{
}

QCoro::Task<Rows> HutbahanController::fetchItems(bool edit)
{
    // a purchase model of its own for each search
    model_belibahan purchases;
    if (edit)
        co_return co_await purchases.cari_belibahan(QString());
    co_return co_await purchases.cari_belibahan_hut();
}
