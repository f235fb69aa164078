#include "controller/memo_controller.h"
#include "controller/item_sources.h"
#include "model/data_account.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Equal to the cent; sums of the same amounts in another order may still
// differ in their last bits when the amounts are very large.
bool balanced(double debet, double kredit)
{
    const double scale = std::max({1.0, std::abs(debet), std::abs(kredit)});
    return std::abs(debet - kredit) < std::max(0.005, scale * 1e-12);
}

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
        return balanced(lines.sum(u"sumDebet"_s), lines.sum(u"sumKredit"_s))
                   ? QString()
                   : u"Total debet dan kredit tidak seimbang"_s;
    };
    return r;
}
} // namespace

MemoController::MemoController() : DocumentController(model, model_memo::kind(), memoRules()) {}

QCoro::Task<Rows> MemoController::fetchItems(bool)
{
    return item_sources::accounts();
}
