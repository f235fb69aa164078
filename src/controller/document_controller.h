#pragma once
#include "controller/document_lines.h"
#include "core/controller.h"
#include "core/date_range.h"
#include "core/newest.h"
#include "core/row_list.h"
#include "model/document_model.h"

#include <QCoroTask>
#include <QDate>
#include <functional>
#include <optional>

// A cell of a print or an export: a column of the row, shown as it stands,
// as a date (dd/MM/yyyy), as the posted state, or left empty.
struct OutputCell
{
    enum class As { Text, Date, Status, Empty, Caption }; // Caption: the key is the text shown
    QString key;
    As as = As::Text;
    OutputCell(const char *k) : key(QString::fromLatin1(k)) {}
    OutputCell(QString k = {}, As a = As::Text) : key(std::move(k)), as(a) {}
    static OutputCell empty() { return {QString(), As::Empty}; }
    static OutputCell caption(const char *text) { return {QString::fromUtf8(text), As::Caption}; }
};

// The texts of the print and exports; a kind whose columns are not the
// sales-order layout names its own.
struct OutputTexts
{
    QStringList list{QStringLiteral("Tanggal"),  QStringLiteral("No bukti"),   QStringLiteral("Sales"),
                     QStringLiteral("Customer"), QStringLiteral("keterangan"), QStringLiteral("Qty"),
                     QStringLiteral("Total"),    QStringLiteral("Status")};
    QStringList document{QStringLiteral("Tanggal"),  QStringLiteral("No bukti"),   QStringLiteral("Sales"),
                         QStringLiteral("Customer"), QStringLiteral("keterangan"), QStringLiteral("Status")};
    QStringList line{QStringLiteral("Kode Barang"), QStringLiteral("Nama Barang"),
                     QStringLiteral("Satuan"),      QStringLiteral("Qty"),
                     QStringLiteral("Harga"),       QStringLiteral("SubTotal")};
    QString listTitle = QStringLiteral("Laporan Order Penjualan");
    QString documentTitle = QStringLiteral("Invoice Order Penjualan");
    QString posted = QStringLiteral("Diterima"); // a Status cell
    QString unposted = QStringLiteral("Belum Diterima");
};

// What the register's print and exports read: the list export's eight
// columns ("Tanggal", "No bukti", "Sales", "Customer", "keterangan", "Qty",
// "Total", "Status"), one document's six header cells ("Tanggal", "No bukti",
// "Sales", "Customer", "keterangan", "Status"), its six line cells ("Kode
// Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal") and the
// footer's quantity and total. The invoice reads the same cells.
struct OutputMap
{
    QList<OutputCell> list;
    QList<OutputCell> document;
    QList<OutputCell> line;
    OutputCell footerQty;
    OutputCell footerTotal;
    OutputTexts texts;
    // the row under the lines (empty: "", "", "Jumlah", footerQty, "Total", footerTotal)
    QList<OutputCell> footer;
    // the invoice's six line cells, kd_brg .. sub_total (empty: the line cells)
    QList<OutputCell> invoiceLine;
};

// The text of one cell of a row as the map shows it. A pure function: the
// writer thread makes the cells of large exports with it.
QString outputCell(const Row &row, const OutputCell &c, const OutputTexts &texts);

// What a kind's controller decides beyond what its model sends.
struct DocumentRules
{
    bool managerAddsAndEdits = true; // adding and editing for role 1 only ("No Access")
    bool managerDeletes = false;     // deleting for role 1 only ("No Access")
    bool postedKept = false;         // a posted document shows the delivered mark and stays
    OutputMap output;
    // checks one offered item row as its record reads it (throws RowFormatError)
    std::function<void(const Row &)> checkItem;
    // the kind's own test of readable lines before anything is sent: the
    // warning shown under "Peringatan !", or empty when they may be saved
    std::function<QString(const DocumentLines &)> refuseLines;
    // the warning of a new document without lines, where the kind words it
    // apart from an edit's (empty: the same for both)
    QString emptyLinesOnAdd;
    // a line value the document holds once (the purchase a payment line
    // settles): a pick that would repeat it, and a save of lines that repeat
    // it, are refused (empty: none)
    QString uniqueLineValue;
};

// The print and export cells of item documents (materials or goods): the
// party's name under "Customer"; without money the amounts stay empty.
OutputMap itemOutput(const QString &codeKey, const QString &nameKey, const QString &partyColumn, bool money);

// The rules of a payment whose lines settle documents of another kind (a
// purchase, a sale): adding, editing and deleting for role 1, a posted
// payment kept, a new payment without lines told with its own words, each
// document (settledKey) settled once per payment, an offered document checked
// as its record reads it. Its print and exports show the party's name
// (partyColumn) under "Customer" and the payment's total under "Total"; each
// line's document under "Kode Barang", its note under "Nama Barang", the
// document's total under "Harga" and the amount paid under "SubTotal", with
// both sums under those two columns in the footer.
DocumentRules settlementRules(const QString &partyColumn, const QString &settledKey,
                              std::function<void(const Row &)> checkItem);
// The rules of the stock documents (material receipts, material and goods
// corrections, material use): deleting for role 1, a posted document kept,
// and the print and exports of item documents without a party and without
// money. checkItem reads an offered item as its record does.
DocumentRules stockRules(const QString &codeKey, const QString &nameKey,
                         std::function<void(const Row &)> checkItem);
// The documents a payment's lines may settle, from a model of their own kind
// made for this search: every one for an opened payment, else those still open.
template <class Model>
QCoro::Task<Rows> settleableDocuments(bool edit, QCoro::Task<Rows> (Model::*all)(QString),
                                      QCoro::Task<Rows> (Model::*open)())
{
    Model documents;
    QCoro::Task<Rows> request = edit ? (documents.*all)(QString()) : (documents.*open)();
    co_return co_await std::move(request);
}

// The state and operations every document kind shares, driven by its model's
// descriptor and its rules: the register (date range, search, rows,
// selection, delete, print, export) and the form (number, dates, header
// texts, the lines and their totals, the offered items, save and edit).
// A feature controller is a thin class over it with its Parts' names.
class DocumentController : public Controller
{
    Q_OBJECT
public:
    ~DocumentController() override;

    const DocumentKind &kind() const { return m_model.kind(); }
    const DocumentRules &rules() const { return m_rules; }

    // ---- register ----------------------------------------------------------
    TextField *searchController;                   // sent as "cari"
    DateRangeController *filter_tanggalController; // the filter's range picker state
    DateRangeFilter range;                         // the listed range
    QString &label = range.label;                  // the date button's text
    bool &rangeComplete = range.rangeValid;        // the filter's "OK" acts
    QString &tglawal = range.tglawal;              // "yyyy-MM-dd"
    QString &tglakhir = range.tglakhir;

    // the register rows of the newest load or search, in reply order
    const Rows &rows() const { return m_rowList.rows(); }
    // the newest load failed: the rows shown are no answer of the server
    bool loadFailed() const { return m_rowList.loadFailed(); }

    // The selected document, kept by identity (NO_BUKTI, else NO_ID) from the
    // tap: its position in the present rows, or none when no document is
    // selected or a reload removed it. Each reply finds it again once, off the
    // UI thread; asking for it never searches the rows.
    std::optional<int> selectedIndex() const { return m_rowList.selected(); }
    std::optional<Row> selectedRow() const;
    // a tap on the card at index (none or out of range clears); notifies
    void setSelectedIndex(std::optional<int> index);

    // The register opens: selection cleared, range today to today, then reload.
    QCoro::Task<void> initData();
    // Reload with the search text and the range; only the newest request's
    // reply replaces the rows. A failure keeps the rows, says "Error" and puts
    // the range, the label and the picker back to the rows' own range.
    QCoro::Task<void> select_data();
    // The filter's picker reports a new selection (no reload).
    void onSelectionChanged(const DateSelection &selection);

    // The gates, as the register shows them and the operations check them.
    bool mayAddOrEdit() const;
    bool mayDeleteAny() const;
    // a posted document that stays (shows the delivered mark)
    bool isKept(const Row &row) const;
    // What a delete came to: done, or not and why (empty where a gate
    // refusing it has said so already: "No Access").
    struct Deletion
    {
        bool done = false;
        QString failure;
    };
    // Deletes the document and reloads. Done when the server took the delete
    // (any 2xx, whatever its body); a reload that fails then still leaves it
    // done, the reload saying "Error" itself. Not done when a gate refuses,
    // there is no number, or the call failed; one whose outcome is unknown
    // (it may have been done) reloads too, so the list shows what the server
    // holds. Says nothing itself but a gate's "No Access".
    QCoro::Task<Deletion> removeDocument(QString no_bukti);
    // removeDocument, true when done
    QCoro::Task<bool> deleteDocument(QString no_bukti);

    // Invoice of the selected document through the print dialog.
    QCoro::Task<void> proses_print();
    // Every listed document to a spreadsheet.
    QCoro::Task<void> proses_export();
    // The selected document with its lines to a spreadsheet.
    QCoro::Task<void> proses_export_detail();

    // ---- form --------------------------------------------------------------
    TextField *nobuktiController; // "No. Bukti"
    TextField *tglController;     // "Tanggal", shows tgl() as "d-M-yyyy"
    TextField *jtempoController;  // "Jatuh Tempo", shows jtempo() (kinds with a due date)
    // the document date that is saved as TGL; setTgl also rewrites tglController
    QDate tgl() const { return m_tgl; }
    void setTgl(QDate date);
    // the due date, kept apart from the document date; sent as JTEMPO
    QDate jtempo() const { return m_jtempo; }
    void setJtempo(QDate date);
    // a header text of the kind by its value name (KODES, NOTES, ...); null for none
    TextField *field(const QString &name) const { return m_fields.value(name); }

    // the document's lines (its cart)
    DocumentLines *lines() const { return m_lines; }
    // the totals: quantities, and exact amounts (none when one leaves what an amount holds)
    double sumQty() const { return m_lines->quantitySum(QStringLiteral("sumQty")); }
    std::optional<Money> sumTotal() const { return m_lines->amountSum(QStringLiteral("sumTotal")); }
    std::optional<Money> sumBayar() const { return m_lines->amountSum(QStringLiteral("sumBayar")); }
    std::optional<Money> sumDebet() const { return m_lines->amountSum(QStringLiteral("sumDebet")); }
    std::optional<Money> sumKredit() const { return m_lines->amountSum(QStringLiteral("sumKredit")); }
    int trx_count = 0; // this month's documents found by the last count
    QString periode;   // accounting period "MM/yyyy" of the document

    // the items the line search offers (rows of materials, goods, accounts, ...)
    const Rows &items() const { return m_items; }
    // append a new line copying an offered item; notifies. An item whose
    // unique value a line already holds is refused (the user told).
    void addKeranjang(const Row &item);
    // the totals follow the lines by themselves; this only tells the listeners
    void hitungSubTotal();
    // one map of values per line, in cart order
    QList<DocumentValues> baca_tabeld() const { return m_lines->values(); }
    // periode = the "periode" preference, or this month
    QCoro::Task<void> baca_periodePrefs();

    // false while an opened document's lines are still loading or failed to load:
    // "Simpan" is then refused
    bool isLoaded() const { return m_loaded; }
    // a new document whose header was stored but not all its lines: the next
    // save repairs it through the edit sequence, under the same number
    bool isStoredIncomplete() const { return !m_incompleteNumber.isEmpty(); }

    // A new document: cleared header and lines, dated today, the number
    // proposed from this month's count, the offered items loaded.
    QCoro::Task<void> initAdd();
    // A register row opened: header, dates and period from the row, then its
    // lines (saving is refused until they arrived), then the offered items.
    QCoro::Task<void> initEdit(Row row);
    // The checks, then the write (edit: hapus_detail, header, lines); true
    // when written whole.
    QCoro::Task<bool> save(bool edit);

    // the role of the logged-in user (none before a login)
    static std::optional<int> currentRole();

protected:
    // model is the kind's own member, not built yet: only its reference is kept here
    DocumentController(document_model &model, const DocumentKind &kind, DocumentRules rules,
                       QObject *parent = nullptr);

    // ---- what a kind may change ----
    virtual QCoro::Task<Rows> fetchList(); // the register's request
    virtual QCoro::Task<void> deleteRequest(QString no_bukti);
    // the offered items of a new (false) or an opened document; none by default
    virtual QCoro::Task<Rows> fetchItems(bool edit);
    virtual bool offersItems() const { return false; }

    // replace the register rows with the reply of a request (see RowList),
    // made for the range shown now; gives the rows shown after it
    QCoro::Task<Rows> replaceRows(std::function<QCoro::Task<Rows>()> request);
    // Fill the form from a picked document: header texts from the row
    // (field name -> row column), and the lines replaced by the picked
    // document's lines whole, or kept as they were when those cannot be read.
    // Saving waits for the read. An edit whose own lines could not be read
    // stays blocked.
    QCoro::Task<bool> importFrom(Row row, QList<std::pair<QString, QString>> fields,
                                 std::function<QCoro::Task<Rows>()> lines);
    // importFrom a picked document of another kind: referenceField takes its
    // number, each copied text its column of the same name, and the lines are
    // those of the source kind's own line table
    QCoro::Task<bool> importDocument(Row row, document_model &source, QString referenceField,
                                     QStringList copied);

    document_model &m_model;

private:
    bool requireManager() const;
    // the repeated unique line value, or empty when every line holds its own
    QString repeatedLineValue(const QList<Line> &lines) const;
    // true: taken, false: failed (told), none: a newer read or form took over.
    // emptyFirst: the lines go at once (an opened document); else they stay
    // until the new ones are taken whole, and stay as they were on a failure.
    QCoro::Task<std::optional<bool>> loadLines(std::function<QCoro::Task<Rows>()> request, bool emptyFirst);
    QCoro::Task<void> loadItems(bool edit);
    // repair: a new document stored in part, written by the edit sequence
    QCoro::Task<bool> write(Document doc, bool edit, bool repair);
    Document buildDocument() const;
    // the stored lines of a document of this kind
    QCoro::Task<Rows> documentLines(const Row &doc);

    DocumentRules m_rules;
    DocumentLines *m_lines;
    QHash<QString, TextField *> m_fields;
    RowList m_rowList{*this};
    ShownRange m_shownRange;
    Rows m_items;
    NewestRequest m_lineRead;
    NewestRequest m_itemRead; // the form's item lookup
    int m_formGeneration = 0; // a form opened anew (add or edit)
    QDate m_tgl;
    QDate m_jtempo;
    bool m_loaded = true;
    bool m_formRead = true; // the form's own document was read whole (always, for a new one)
    // A new document the server may hold in part, by its number: its header
    // stored (the next save repairs it) or perhaps stored (m_headerUnknown:
    // the next save asks whether the number is taken, and by whom: m_sentHeader
    // is what the header post that got no answer sent).
    QString m_incompleteNumber;
    bool m_headerUnknown = false;
    Form m_sentHeader;
    // the number taken, the header found: this form's own when it holds what
    // the post sent and its document has no lines yet
    QCoro::Task<bool> isOwnHeader(QString number, Rows found);
};
