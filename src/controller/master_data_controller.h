#pragma once
#include "controller/taken_number.h"
#include "core/controller.h"
#include "core/row_list.h"
#include "model/model_master.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QList>

// One choice of the page-size drop-down.
struct PageSize
{
    QString label;
    int value;
};

// The messages of one master-data kind.
struct MasterMessages
{
    QString emptyCode;
    QString emptyName;
    QString added;
    QString edited;
    // what a code that another record holds is called in "<label> '<code>' sudah ada"
    QString codeLabel = QStringLiteral("Kode");
};

// A text a save requires, and what the user is told when it is empty.
struct RequiredText
{
    QString key;
    QString message;
};

// What a flat numbered record (a transaction kept in a paged register, its
// model's descriptor numbered) checks beyond master data. Its register
// opens on every record, unpaged, reads pages of one fixed size when the
// user moves to another page and numbers each page's rows from 1.
struct RecordRules
{
    // the texts tested in order, the first empty one told (empty lists: the
    // code, then the name, with the kind's messages)
    QList<RequiredText> requiredOnAdd;
    QList<RequiredText> requiredOnEdit;
    // amounts typed as text: read as an amount is typed ("Rp 150.000",
    // "150.000", "150000", "1.500,50"), sent in plain decimal ("150000",
    // "1500.5"); an unreadable one refuses the save. An opened record shows
    // them as rupiah.
    QStringList moneyKeys;
    // the party's code and name keys (a record stored after an unknown insert
    // is its own only when its number, its date and its amount or party agree)
    QStringList partyKeys;
    int pageSize = 50;
};

// The state and operations every paged master-data list shares: one page of
// rows at a time with its count, unpaged searches, the form texts, saves and
// deletes. A kind is its endpoints, its form fields in key order and its messages.
class MasterDataController : public Controller
{
    Q_OBJECT
public:
    MasterDataController(const master::Endpoints &endpoints, MasterMessages messages, RecordRules rules = {},
                         QObject *parent = nullptr);

    // --- list state
    // the rows shown
    const Rows &list() const { return m_list.rows(); }
    // the row a tap or a key selected (kept by identity, found again after
    // a reload, or none when it is gone); neither asks the rows
    std::optional<int> selectedIndex() const { return m_list.selected(); }
    void setSelectedIndex(std::optional<int> index)
    {
        m_list.select(index);
        notifyListeners();
    }
    // rows read elsewhere shown as a reply would show them (every request
    // under way becomes old); notifies
    void assignRows(Rows rows) { m_list.assign(std::move(rows)); }
    TextField c_page; // the footer's page field, counted from 1
    TextField searchController;
    QList<PageSize> limitItems;
    int total = 0;
    int offset = 0;
    int limit = 50;
    double page = 1; // total / limit, not rounded
    int page_index = 0;
    // true while list holds a search result or other unpaged rows
    bool unpaged = false;
    // true when the newest load failed: list still holds the rows shown before,
    // which are not the server's answer ("Tidak ada data" would be a lie)
    bool loadFailed() const { return m_list.loadFailed(); }

    // The loads below never fail to their caller: a failure (no connection, a
    // reply that cannot be read) keeps the rows and the paging values, shows
    // "Error" with its text (once for a burst of failures) and notifies.
    // The list opens on page 1; a numbered kind's on every record, unpaged,
    // its search text, page field and paging values as they were.
    QCoro::Task<void> initData();
    void limitPaging();
    QCoro::Task<void> selectDataPaginate(bool reset);
    // every match, unpaged; the paging values stay
    QCoro::Task<void> search(QString cari);
    // every record, unpaged
    QCoro::Task<void> ambil();
    // Deletes the record by the row's NO_ID (the row as it was tapped), then
    // reloads the current page (the last one the count allows, when the
    // current one became empty). A failure, or a row without NO_ID, shows
    // "Error" and keeps the list.
    QCoro::Task<bool> hapus_akun(Row row);

    // --- footer
    bool canPrevious() const { return page_index > 0; }
    bool canNext() const { return page - page_index > 1; }
    QString footerText() const;     // "Showing a to b of n entries"
    int rowNumber(int index) const; // the number a row is shown with
    QCoro::Task<void> previousPage();
    QCoro::Task<void> nextPage();
    // a typed page number; unreadable or below 1 means page 1 (the page
    // shown is read again only when the list shows unpaged rows)
    QCoro::Task<void> submitPage(QString text);
    // a new page size starts again at page 1
    QCoro::Task<void> setPageSize(int value);

    // --- form
    struct FormField
    {
        QString key;
        TextField *field;
    };
    const QList<FormField> &formFields() const { return m_fields; }
    TextField *field(const QString &key) const;
    void resetField();
    QCoro::Task<void> init_add() { co_return; }
    // A new record: the texts cleared; a numbered kind's is dated today and
    // its number proposed from this month's count.
    QCoro::Task<void> init_new();
    // each field from the row's value for its key ("" when it has none), a
    // numbered kind's date and period from the row's own; notifies. A stored
    // date that cannot be read leaves no date: save refuses until one is set.
    QCoro::Task<void> init_edit(Row row);
    // Validates and sends the form: an insert when id is undefined, else an
    // update keyed by id. True once the server accepted it. An update without
    // an id (null or blank) is refused with "Error": the server would change
    // nothing and still answer 200. A numbered kind's new number (added, or
    // changed by an edit) that its own list already holds is refused.
    QCoro::Task<bool> save(QJsonValue id);

    // --- a numbered kind's form
    TextField tglController; // shows tgl() as "d-M-yyyy"
    // the date that is saved; setTgl also rewrites tglController
    QDate tgl() const { return m_tgl; }
    void setTgl(QDate date);
    int numberCount = 0; // this month's rows found by the last count
    bool numbered() const { return m_endpoints.numbered(); }

    // requests of this controller still waiting for their reply
    int requestsInFlight() const { return m_inFlight; }

    const master::Endpoints &endpoints() const { return m_endpoints; }
    const MasterMessages &messages() const { return m_messages; }
    const RecordRules &recordRules() const { return m_rules; }

protected:
    // counts a request from its start to its end, whichever way it ends
    class InFlight
    {
    public:
        explicit InFlight(MasterDataController *c) : m_c(c) { ++m_c->m_inFlight; }
        ~InFlight() { --m_c->m_inFlight; }
        InFlight(const InFlight &) = delete;
        InFlight &operator=(const InFlight &) = delete;

    private:
        MasterDataController *m_c;
    };

    void setFormFields(QList<FormField> fields) { m_fields = std::move(fields); }
    master::RecordMap recordMap(const QJsonValue &id) const;
    // An add may be refused before anything is sent (true = refused, after a message).
    virtual QCoro::Task<bool> refuseNew() { co_return false; }
    // Replaces list with rows from an unpaged request, when it is still the newest one.
    QCoro::Task<void> loadUnpaged(std::function<QCoro::Task<Rows>()> request);
    // after a save or a delete: the current page, or the last page the count
    // allows when the current one is now past the end (of the whole list, or
    // of the search shown)
    QCoro::Task<void> reloadCurrentPage();

private:
    // the page at offset and its count; true when they were applied (a newer
    // request may have taken over). A failure runs restore (the paging values
    // of the rows still shown) and is told.
    QCoro::Task<bool> loadPage(std::function<void()> restore = {});
    // the rows of one page, then the count of its list (unless a newer
    // request took over meanwhile), into counted
    QCoro::Task<Rows> pageWithCount(int ticket, QString cari, int atOffset, int atLimit, int &counted);
    // pageSize > 0 changes the page size too
    QCoro::Task<void> goToPage(int index, int pageSize = 0);
    // the first required text that is empty: its message, else empty
    QString missingText(bool isNew) const;
    // true when a numbered kind's number is already in its list (the user told)
    QCoro::Task<bool> numberTaken(bool isNew);
    // the key of the record's code: a numbered kind's number, else the first field
    QString codeKey() const;
    // An insert whose outcome is unknown, looked up by the code it sent
    // through the list's search: stored (the row holding what it sent),
    // taken by another record (told), or not there.
    enum class Sent { Stored, Taken, Absent };
    // how a stored record is read against what an insert sent
    SentShape sentShape() const;
    QCoro::Task<std::pair<Sent, Row>> lookUpSent();
    // what an insert that went out and got no whole answer sent, until the
    // next save has looked it up (empty: none)
    Form m_sentRecord;
    master::Endpoints m_endpoints;
    MasterMessages m_messages;
    RecordRules m_rules;
    QList<FormField> m_fields;
    QDate m_tgl;
    QString m_editNumber; // the number of the record an edit opened
    QString m_editPeriod;
    int m_formGeneration = 0;
    int m_inFlight = 0;
    RowList m_list{*this};
};
