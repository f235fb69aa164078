#pragma once
#include "core/controller.h"
#include "core/date_range.h"
#include "model/data_bhn.h"
#include "model/document_model.h"

#include <QCoroTask>
#include <QDate>
#include <optional>

// The state and operations every document kind with material lines shares:
// the register (date range, search, rows, selection, delete, print, export)
// and the form (number, dates, cart of lines, totals, save and edit).
// A feature controller is a thin class over it that names its model, its
// register call and the header fields of its own kind.
//
// Register, as the list screen uses it:
//   searchController, filter_tanggalController, label, rangeComplete,
//   tglawal/tglakhir, rows() (each kind also names it data_<kind>_list()),
//   selectedIndex()/setSelectedIndex()/selectedRow(), initData(),
//   select_data(), onSelectionChanged(), proses_print(), proses_export(),
//   proses_export_detail().
// Form, as the add/edit screen uses it:
//   nobuktiController, tglController, tgl()/setTgl(), data_bhn_keranjang
//   (lines edited in place by the line cards, which then call hitungSubTotal()),
//   sumQty, sumTotal, bhnList, addKeranjang(), hitungSubTotal(), baca_tabeld(),
//   isLoaded(); the kind's initData_add*/initData_edit*/save*/edit*/delete*.
class DocumentController : public Controller
{
    Q_OBJECT
public:
    ~DocumentController() override;

    // ---- register ----------------------------------------------------------
    TextField *searchController;                  // sent as "cari"
    DateRangeController *filter_tanggalController; // the filter's range picker state
    QString label = QStringLiteral("Pilih tanggal"); // the date button's text
    bool rangeComplete = true; // the last picked range had both ends: the filter's "OK" acts
    QString tglawal;           // "yyyy-MM-dd"
    QString tglakhir;

    // the register rows of the newest load or search, in reply order
    const Rows &rows() const { return m_rows; }

    // The selected document, kept by identity (NO_BUKTI, POSTED) from the tap:
    // its position in the present rows, or none when no document is selected
    // or a reload removed it.
    std::optional<int> selectedIndex() const;
    std::optional<Row> selectedRow() const;
    // a tap on the card at index (none or out of range clears); notifies
    void setSelectedIndex(std::optional<int> index);

    // The register opens: selection cleared, range today to today, then reload.
    // Start it without waiting; the search text and rangeComplete stay.
    QCoro::Task<void> initData();
    // Reload with the search text and the range; only the newest request's
    // reply replaces the rows. Throws on failure (the rows stay as they were).
    QCoro::Task<void> select_data();
    // The filter's picker reports a new selection (no reload).
    void onSelectionChanged(const DateSelection &selection);

    // Invoice of the selected document through the print dialog.
    QCoro::Task<void> proses_print();
    // Every listed document to a spreadsheet.
    QCoro::Task<void> proses_export();
    // The selected document with its lines to a spreadsheet.
    QCoro::Task<void> proses_export_detail();

    // ---- form --------------------------------------------------------------
    TextField *nobuktiController; // "No. Bukti"
    TextField *tglController;     // "Tanggal", shows tgl() as "d-M-yyyy"
    // the document date that is saved as TGL; setTgl also rewrites tglController
    QDate tgl() const { return m_tgl; }
    void setTgl(QDate date);

    // the cart: the document's lines in display order
    // A line whose qty or harga is NaN holds a typed text that could not be read:
    // the save refuses it with "Format angka tidak valid" rather than sending 0.
    QList<DataBhn> data_bhn_keranjang;
    double sumQty = 0;   // sum of qty
    double sumTotal = 0; // sum of harga x qty
    int trx_count = 0;   // this month's documents found by the last count
    QList<DataBhn> bhnList; // materials offered by the line search (refilled in place)
    QString periode;        // accounting period "MM/yyyy" of the document

    // false while an opened document's lines are still loading or failed to load:
    // "Simpan" is then refused
    bool isLoaded() const { return m_loaded; }
    // a new document whose header was stored but not all its lines: the next
    // save repairs it through the edit sequence
    bool isStoredIncomplete() const { return !m_incompleteNumber.isEmpty(); }

    // append a line (the form passes a copy of the picked material); notifies
    void addKeranjang(DataBhn line);
    // recompute sumQty and sumTotal from the cart; notifies
    void hitungSubTotal();
    // one map of form values per cart line, in cart order
    QList<DocumentValues> baca_tabeld() const;
    // periode = the "periode" preference, or this month
    QCoro::Task<void> baca_periodePrefs();

    // the role of the logged-in user (none before a login)
    static std::optional<int> currentRole();

protected:
    explicit DocumentController(document_model &model, QObject *parent = nullptr);

    // ---- what each kind supplies ----
    virtual QCoro::Task<Rows> fetchList() = 0;           // the register's request
    virtual QCoro::Task<void> deleteRequest(QString no_bukti) = 0;
    virtual void clearHeader() = 0;                       // header texts of a new document
    virtual void fillHeader(const Row &row) = 0;          // header texts of an opened document
    virtual void addHeaderValues(DocumentValues &header) const = 0;
    // a stored line as a cart line; throws RestError when a value is unreadable
    virtual DataBhn lineFromRow(const Row &row) const;
    virtual bool hasMoney() const { return true; }        // prices and totals on lines
    virtual QString partyColumn() const { return QStringLiteral("NAMAS"); }
    virtual bool loadsMaterials() const { return true; }  // fill bhnList on opening a form
    // may the current user delete this document? answers the user itself when not
    virtual bool mayDelete(const QString &no_bukti);

    // ---- shared operations the kinds' public names call ----
    QCoro::Task<void> initAdd();
    QCoro::Task<void> initEdit(Row row);
    QCoro::Task<bool> save(bool edit);
    // false without sending anything when no_bukti is blank or mayDelete refuses
    QCoro::Task<bool> deleteDocument(QString no_bukti);
    // replace the register rows with the reply of a search; newest request wins
    QCoro::Task<Rows> replaceRows(QCoro::Task<Rows> request);
    // empty the cart, then take the lines of `request` whole (or none); false on
    // failure, or when a newer line read or a newly opened form took over
    QCoro::Task<bool> loadLines(QCoro::Task<Rows> request, bool priced, bool withTotal);
    QCoro::Task<void> loadMaterials();
    // gate of every add and edit: role 1 only
    static bool requireManager();

    document_model &m_model;
    QDate m_tgl;
    bool m_loaded = true;
    int m_formGeneration = 0; // a form opened anew (add or edit)
    int m_linesRequest = 0;   // the newest loadLines: an older one's reply is dropped

private:
    std::optional<int> indexOf(const Row &row) const;
    QCoro::Task<bool> write(Document doc, bool edit);
    Document buildDocument() const;
    QString partyCell(const Row &row) const;
    QString moneyCell(const Row &row, const QString &key) const;

    Rows m_rows;
    std::optional<Row> m_selected;
    int m_listGeneration = 0;
    QString m_incompleteNumber;
};

// Documents with a supplier and a due date (purchase orders, purchases).
class SupplierDocumentController : public DocumentController
{
    Q_OBJECT
public:
    TextField *jtempoController;   // "Jatuh Tempo", shows jtempo() as "d-M-yyyy"
    TextField *kodesController;    // KODES (the supplier picker writes these four)
    TextField *namasController;    // NAMAS
    TextField *alamatController;   // ALAMAT
    TextField *kotaController;     // KOTA
    TextField *notesController;    // NOTES
    TextField *totalqtyController; // stored TOTAL_QTY of an opened document (shown only)
    TextField *totalController;    // stored TOTAL
    TextField *nettController;     // stored NETT

    // the due date, kept apart from the document date; sent as JTEMPO
    QDate jtempo() const { return m_jtempo; }
    void setJtempo(QDate date);

protected:
    explicit SupplierDocumentController(document_model &model, QObject *parent = nullptr);
    void clearHeader() override;
    void fillHeader(const Row &row) override;
    void addHeaderValues(DocumentValues &header) const override;

    QDate m_jtempo;
};
