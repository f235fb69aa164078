#pragma once
#include "core/rest.h"
#include "model/document_kind.h"
#include "mysql/koneksi_mysql.h"

#include <QCoroTask>

// A document write that stopped part-way. `partial` tells whether the server
// was changed before the failure (header stored, or old lines deleted), so the
// document is now stored but incomplete.
class DocumentWriteError : public RestError
{
public:
    // partial: the document is stored in part (its header, say);
    // headerUnknown: a new document's header post went out and no answer came
    // back, so it may be stored
    DocumentWriteError(const QString &message, bool partial, bool headerUnknown = false)
        : RestError(message), m_partial(partial), m_headerUnknown(headerUnknown)
    {
    }
    bool partial() const { return m_partial; }
    bool headerUnknown() const { return m_headerUnknown; }

private:
    bool m_partial;
    bool m_headerUnknown;
};

namespace document {
// The rows of one of the program's own tables dated in a month ("yyyy-MM"),
// counted off the UI thread on a connection of its own; throws DbError.
QCoro::Task<int> countMonth(QString table, QString month);
} // namespace document

// The calls every document kind shares, driven by its descriptor: the
// register list, the month count on the database, the number test, reading a
// document's lines, the write sequences and the delete.
class document_model
{
public:
    explicit document_model(const DocumentKind &kind) : m_kind(&kind) {}
    const DocumentKind &kind() const { return *m_kind; }

    // The register: documents of the range matching cari (and of the period
    // where the kind's register sends one).
    QCoro::Task<Rows> selectList(QString cari, QString tglawal, QString tglakhir, QString periode = {});
    // This month's documents in the counted table; month as "yyyy-MM".
    // Runs off the UI thread on its own connection; throws DbError.
    QCoro::Task<int> countBukti(QString month);
    // check_nobukti on the header table: non-empty rows mean the number is taken.
    QCoro::Task<Rows> get_no_bukti(QString no_bukti);
    // select_detail: the rows of one of the kind's own tables for the number
    // (the detail table gives the document's lines); any other table throws.
    QCoro::Task<Rows> select_detail(QString no_bukti, QString tabel);

    // New document: header insert, then one line insert per line, REC from 1.
    // Each post must be accepted (2xx); the first failure ends the sequence
    // with DocumentWriteError (partial once the header was stored).
    QCoro::Task<void> insert(Document doc);
    // Stored document: hapus_detail on the detail table, header update, then
    // every line again. Partial once hapus_detail may have been done (accepted,
    // or sent with no whole answer back).
    QCoro::Task<void> update(Document doc);
    // The kind's delete endpoint; throws unless accepted (2xx) with a reply
    // that reads as rows (JSON with a "data" list).
    QCoro::Task<void> remove(QString no_bukti);

    // The form of one header or line post, in the kind's key order.
    Form headerForm(const Document &doc, bool update) const;
    Form lineForm(const Document &doc, int index, bool update) const;

protected:
    koneksi_mysql koneksi;

private:
    QCoro::Task<void> postLines(Document doc, bool update);
    QString keyValue(const FormKey &key, const Document &doc, const DocumentValues &values, int rec) const;
    const DocumentKind *m_kind;
};
