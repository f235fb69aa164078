#include "model/model_kasbank.h"
#include "model/line_schemas.h"

#include <QSqlError>
#include <array>

using namespace Qt::StringLiterals;

namespace {
DbError transactionError(const QSqlDatabase &db)
{
    return koneksi_mysql::statementFailure(db.lastError());
}

const std::array<CashBook, 4> kBooks{{
    {CashBook::KasMasuk, u"Kas Masuk"_s, u"BKM"_s, u"kas"_s, u"kasd"_s, u"tampil_kas_masuk"_s, u"kas"_s,
     false},
    {CashBook::KasKeluar, u"Kas Keluar"_s, u"BKK"_s, u"kas"_s, u"kasd"_s, u"tampil_kas_keluar"_s, u"kas"_s,
     false},
    {CashBook::BankMasuk, u"Bank Masuk"_s, u"BBM"_s, u"bank"_s, u"bankd"_s, u"tampil_bank_masuk"_s, u"bank"_s,
     true},
    {CashBook::BankKeluar, u"Bank Keluar"_s, u"BBK"_s, u"bank"_s, u"bankd"_s, u"tampil_bank_keluar"_s,
     u"bank"_s, true},
}};

// A voucher line: the account (number and name copied from the picked
// account), a description and an amount, which a new line starts at 0 (its
// field shows "Rp 0"); an amount never typed goes as 0.
LineSchema accountLines()
{
    LineSchema s;
    s.fields = {
        {.name = u"ACNO"_s, .itemKey = u"ACNO"_s},
        {.name = u"NACNO"_s, .itemKey = u"NAMA"_s},
        {.name = u"URAIAN"_s},
        {.name = u"JUMLAH"_s, .type = LineField::Type::Money, .initial = 0.0, .zeroWhenAbsent = true},
    };
    s.sums = {{u"sumTotal"_s, u"JUMLAH"_s}};
    return s;
}

DocumentKind makeKind(const CashBook &b)
{
    using namespace keys;
    return DocumentKind{
        .prefix = b.tipe,
        .infix = u"B-"_s,
        .headerTable = b.table,
        .detailTable = b.tableDetail,
        .flag = b.tipe,
        .listEndpoint = b.listEndpoint,
        .headerInsert = u"tambah_header_"_s + b.writes,
        .lineInsert = u"tambah_detail_"_s + b.writes,
        .headerUpdate = u"edit_header_"_s + b.writes,
        .headerFields = {"BACNO", "BNAMA", "KET"},
        .party = {u"BACNO"_s, u"BNAMA"_s, u"akun"_s},
        .lines = accountLines(),
        // the book's row names its columns apart from the keys posted
        .headerKeys = {number("nobukti").fills("NO_BUKTI"), date("tgl").fills("TGL"),
                       period("per").fills("PER"), flag("tipe").fills("TYPE"),
                       value("ket", "KET").fills("KET"), user("user").fills("USRNM"),
                       value("bacno", "BACNO").fills("BACNO"), value("bnama", "BNAMA").fills("BNAMA"),
                       value("jumlah", "sumTotal").fills("JUMLAH")},
        // the update names the voucher and its account, but neither period nor kind
        .headerKeysOnUpdate = {number("nobukti"), date("tgl"), value("ket", "KET"), user("user"),
                               value("bacno", "BACNO"), value("bnama", "BNAMA"), value("jumlah", "sumTotal")},
        .lineKeys = {rec("rec"), number("nobukti"), period("per"), flag("tipe"), value("acno", "ACNO"),
                     value("nacno", "NACNO"), value("uraian", "URAIAN"), value("jumlah", "JUMLAH")},
    };
}
} // namespace

const CashBook &CashBook::get(Id id)
{
    return kBooks.at(id);
}

const DocumentKind &CashBook::kind() const
{
    static const std::array<DocumentKind, 4> kinds{makeKind(kBooks[0]), makeKind(kBooks[1]),
                                                   makeKind(kBooks[2]), makeKind(kBooks[3])};
    return kinds.at(id);
}

QCoro::Task<void> model_kasbank::deleteVoucher(QString no_bukti)
{
    // table names come from the book's own row; the number is only ever bound
    const QString lines = u"DELETE FROM `"_s + kind().detailTable + u"` WHERE NO_BUKTI = ?"_s;
    const QString header = u"DELETE FROM `"_s + kind().headerTable + u"` WHERE NO_BUKTI = ?"_s;
    // a named job: a lambda written inside the co_await expression would be destroyed twice
    const auto job = [lines, header, no_bukti](QSqlDatabase &db) {
        if (!db.transaction())
            throw transactionError(db);
        try {
            koneksi_mysql::exec(db, lines, {no_bukti});
            koneksi_mysql::exec(db, header, {no_bukti});
            if (!db.commit())
                throw transactionError(db);
        } catch (...) {
            db.rollback();
            throw;
        }
    };
    co_await koneksi.koneksi(job);
}
