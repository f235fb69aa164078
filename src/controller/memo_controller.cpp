#include "controller/memo_controller.h"
#include "controller/item_sources.h"
#include "model/data_account.h"

using namespace Qt::StringLiterals;

namespace {
// The print and exports: the journal's description under "keterangan", its
// debit total under "Total"; each line's account under "Kode Barang" and
// "Nama Barang", its description under "Satuan", its debit and credit under
// "Harga" and "SubTotal"; the footer's two totals are debit and credit.
OutputMap memoOutput()
{
    using As = OutputCell::As;
    const OutputCell none = OutputCell::empty();
    OutputMap m;
    m.list = {{u"TGL"_s, As::Date},     "NO_BUKTI", "USRNM", none, "KET", none, "DEBET",
              {u"POSTED"_s, As::Status}};
    m.document = {{u"TGL"_s, As::Date}, "NO_BUKTI", "USRNM", none, "KET", {u"POSTED"_s, As::Status}};
    m.line = {"ACNO", "NACNO", "URAIAN", none, "DEBET", "KREDIT"};
    m.footerQty = "DEBET";
    m.footerTotal = "KREDIT";
    return m;
}

DocumentRules memoRules()
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    r.output = memoOutput();
    r.checkItem = [](const Row &row) { DataAccount::fromJson(row); };
    r.refuseLines = [](const DocumentLines &lines) {
        // balanced when the exact sums are equal: no tolerance either way, and
        // a sum past what an amount holds balances nothing
        const std::optional<Money> debet = lines.amountSum(u"sumDebet"_s);
        const std::optional<Money> kredit = lines.amountSum(u"sumKredit"_s);
        return debet && kredit && *debet == *kredit ? QString() : u"Total debet dan kredit tidak seimbang"_s;
    };
    return r;
}
} // namespace

MemoController::MemoController() : DocumentController(model, model_memo::kind(), memoRules()) {}

QCoro::Task<Rows> MemoController::fetchItems(bool)
{
    return item_sources::accounts();
}
