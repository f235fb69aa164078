#pragma once
#include "model/document_model.h"

// The four cash and bank books are one design: a voucher (number, date, note,
// the cash or bank account it books against, total) with account lines. They
// differ only in the names and constants of this table. The two cash books
// share the tables kas/kasd, the two bank books bank/bankd; within a pair the
// vouchers are told apart by their kind ("tipe") and number prefix.
struct CashBook
{
    enum Id { KasMasuk, KasKeluar, BankMasuk, BankKeluar };
    Id id;
    QString title;        // "Kas Masuk"
    QString tipe;         // the voucher kind, also the number's prefix: "BKM"
    QString table;        // header table: month count, number test, delete
    QString tableDetail;  // line table: line read, line delete
    QString listEndpoint; // "tampil_kas_masuk"
    QString writes;       // "kas": tambah_header_kas, tambah_detail_kas, edit_header_kas
    bool bankAccounts;    // the voucher books against a bank account (else a cash account)

    static const CashBook &get(Id id);
    // the book as a document kind
    const DocumentKind &kind() const;
};

// The calls of one book. A voucher is deleted on the database, not through
// the REST service: its lines and its header in one transaction.
class model_kasbank : public document_model
{
public:
    explicit model_kasbank(CashBook::Id id) : document_model(CashBook::get(id).kind()) {}

    // The voucher's lines, then its header, both matched by the number (a bound
    // value), in one transaction: a failure rolls both back and throws DbError.
    QCoro::Task<void> deleteVoucher(QString no_bukti);
};
