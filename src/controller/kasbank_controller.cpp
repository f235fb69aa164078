#include "controller/kasbank_controller.h"
#include "controller/item_sources.h"
#include "model/data_account.h"

using namespace Qt::StringLiterals;

namespace {
// Print and export read the voucher's own columns: the register row carries
// NO_BUKTI, TGL, KET, BACNO, BNAMA, JUMLAH and POSTED, a stored line ACNO,
// NACNO, URAIAN and JUMLAH. The invoice shows the account under "Sales", its
// name under "Kepada YTH" and each line's account, name, description and amount.
OutputMap kasbankOutput(const CashBook &book)
{
    using As = OutputCell::As;
    OutputMap m;
    m.list = {{u"TGL"_s, As::Date}, "NO_BUKTI", "BACNO", "BNAMA", "KET", "JUMLAH", {u"POSTED"_s, As::Status}};
    m.document = m.list;
    m.line = {"ACNO", "NACNO", "URAIAN", "JUMLAH"};
    m.footerTotal = "JUMLAH";
    m.footer = {OutputCell::empty(), OutputCell::empty(), OutputCell::caption("Total"), "JUMLAH"};
    m.invoiceLine = {"ACNO", "NACNO", "URAIAN", OutputCell::empty(), OutputCell::empty(), "JUMLAH"};
    OutputTexts &t = m.texts;
    t.list = {u"Tanggal"_s,    u"No bukti"_s, u"Account"_s, u"Nama Account"_s,
              u"Keterangan"_s, u"Jumlah"_s,   u"Status"_s};
    t.document = t.list;
    t.line = {u"Account"_s, u"Nama Account"_s, u"Uraian"_s, u"Jumlah"_s};
    // one file name per book: two books over one range never replace each other's export
    t.listTitle = u"Laporan "_s + book.title;
    t.documentTitle = u"Bukti "_s + book.title;
    t.posted = u"Posted"_s;
    t.unposted = u"Belum Posted"_s;
    return m;
}

DocumentRules kasbankRules(const CashBook &book)
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    r.output = kasbankOutput(book);
    r.checkItem = [](const Row &row) { DataAccount::fromJson(row); };
    return r;
}
} // namespace

KasbankController::KasbankController(model_kasbank &model, CashBook::Id id)
    : DocumentController(model, CashBook::get(id).kind(), kasbankRules(CashBook::get(id))), m_cash(model),
      m_book(CashBook::get(id))
{
}

QCoro::Task<Rows> KasbankController::fetchItems(bool)
{
    return item_sources::accounts();
}

QCoro::Task<void> KasbankController::deleteRequest(QString no_bukti)
{
    return m_cash.deleteVoucher(std::move(no_bukti));
}
