#include "controller/document_controller.h"
#include "controller/login_controller.h"
#include "controller/taken_number.h"
#include "core/in_flight.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/services.h"

#include <QCoroFuture>
#include <QDebug>
#include <QSet>
#include <QtConcurrent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kNoBukti = u"NO_BUKTI"_s;

QString fieldDate(QDate d)
{
    return d.toString(u"d-M-yyyy"_s);
}

void warn(const QString &title, const QString &message)
{
    services::notifier().toast(title, message, false);
}

// A document's stored lines as its lines model reads them, or why they
// cannot be read (a worker hands back no exception).
struct StoredLines
{
    QList<Line> lines;
    std::optional<QString> error;
};

// How a stored header is read against the header post a document sent: each
// key by the column it fills, a sum as an amount, a date by its day. It is
// the post's own only when its number, its date and its amount or party
// were compared.
SentShape headerShape(const DocumentKind &kind)
{
    SentShape shape;
    QStringList number, date, amountOrParty;
    for (const FormKey &k : kind.headerKeys) {
        SentShape::As as = SentShape::As::Text;
        const bool sum = std::any_of(kind.lines.sums.cbegin(), kind.lines.sums.cend(),
                                     [&k](const LineSum &s) { return s.name == k.valueName(); });
        if (k.from == FormKey::From::Date || k.from == FormKey::From::DueDate)
            as = SentShape::As::Date;
        else if (k.from == FormKey::From::Value && sum)
            as = SentShape::As::Amount;
        shape.keys.append({k.key, k.storedColumn(), as});
        const QString column = k.storedColumn();
        if (k.from == FormKey::From::Number)
            number << k.key;
        else if (k.from == FormKey::From::Date)
            date << k.key;
        else if (as == SentShape::As::Amount ||
                 (!kind.party.isEmpty() && (column == kind.party.code || column == kind.party.name)))
            amountOrParty << k.key;
    }
    shape.required = {number, date, amountOrParty};
    return shape;
}

// The refusal of a number that a document of another holds, with what its
// stored header tells of it (its date, its party), so that the user can find
// it in the register.
QString takenByAnother(const DocumentKind &kind, const QString &number, const Row &stored)
{
    QStringList about;
    const QDate date = document::rowDate(stored.value(u"TGL"_s));
    if (date.isValid())
        about << u"tanggal "_s + date.toString(u"dd/MM/yyyy"_s);
    const QString code = kind.party.code.isEmpty() ? QString() : rowText(stored, kind.party.code).trimmed();
    const QString name = kind.party.name.isEmpty() ? QString() : rowText(stored, kind.party.name).trimmed();
    if (!code.isEmpty() || !name.isEmpty())
        about << u"untuk "_s + kind.party.label + u' ' +
                     (name.isEmpty()   ? code
                      : code.isEmpty() ? name
                                       : name + u" ("_s + code + u')');
    QString text = u"No bukti '"_s + number + u"' sudah ada. Dokumen dengan nomor itu"_s;
    if (!about.isEmpty())
        text += u", "_s + about.join(u", "_s) + u',';
    return text + u" bukan dokumen form ini; lihat dokumen itu di daftar."_s;
}

StoredLines readStored(const DocumentLines *model, Rows rows)
{
    StoredLines out;
    try {
        out.lines.reserve(rows.size());
        for (const Row &r : rows)
            out.lines.append(model->fromStored(r));
    } catch (const std::exception &e) {
        out.lines.clear();
        out.error = failureText(e);
    }
    return out;
}
} // namespace

DocumentController::DocumentController(document_model &model, const DocumentKind &kind, DocumentRules rules,
                                       QObject *parent)
    : Controller(parent), searchController(new TextField(this)),
      filter_tanggalController(new DateRangeController(this)), nobuktiController(new TextField(this)),
      tglController(new TextField(this)), jtempoController(new TextField(this)), m_model(model),
      m_rules(std::move(rules)), m_lines(new DocumentLines(kind.lines, this)), m_tgl(services::today()),
      m_jtempo(services::today())
{
    for (const HeaderField &f : kind.headerFields)
        m_fields.insert(f.name, new TextField(this));
    // the totals follow every typed number: the form's footer listens here
    connect(m_lines, &DocumentLines::totalsChanged, this, &Controller::notifyListeners);
}

DocumentController::~DocumentController() = default;

// ---- register ---------------------------------------------------------------

std::optional<Row> DocumentController::selectedRow() const
{
    const auto i = selectedIndex();
    return i ? std::optional<Row>(m_rowList.rows().at(*i)) : std::nullopt;
}

void DocumentController::setSelectedIndex(std::optional<int> index)
{
    m_rowList.select(index);
    notifyListeners();
}

QCoro::Task<void> DocumentController::initData()
{
    m_rowList.clearSelection();
    range.setToday(services::today());
    co_await select_data();
}

QCoro::Task<Rows> DocumentController::fetchList()
{
    // the register's period key follows the period setting
    return m_model.selectList(searchController->text(), tglawal, tglakhir, prefs::periode());
}

QCoro::Task<Rows> DocumentController::replaceRows(std::function<QCoro::Task<Rows>()> request)
{
    const QString from = tglawal;
    const QString to = tglakhir;
    RowList::Hooks hooks;
    hooks.applied = [this, from, to] { m_shownRange.took(range, from, to); };
    // the rows stay, so the filter names their range again, not the one that failed
    hooks.failed = [this, from, to](const std::exception &) {
        m_shownRange.restore(range, *filter_tanggalController, from, to);
    };
    co_await m_rowList.replace(std::move(request), std::move(hooks));
    // a copy: QCoro moves from any non-const lvalue named in co_return
    Rows shown = m_rowList.rows();
    co_return shown;
}

QCoro::Task<void> DocumentController::select_data()
{
    std::function<QCoro::Task<Rows>()> request = [this] { return fetchList(); };
    co_await replaceRows(std::move(request));
}

void DocumentController::onSelectionChanged(const DateSelection &selection)
{
    if (range.applySelection(selection))
        notifyListeners();
}

std::optional<int> DocumentController::currentRole()
{
    ControllerScope *scope = ControllerScope::current();
    if (!scope)
        return std::nullopt;
    return scope->get<LoginController>()->role_staff;
}

bool DocumentController::mayAddOrEdit() const
{
    return !m_rules.managerAddsAndEdits || currentRole() == 1;
}
bool DocumentController::mayDeleteAny() const
{
    return !m_rules.managerDeletes || currentRole() == 1;
}

bool DocumentController::isKept(const Row &row) const
{
    return m_rules.postedKept && isFlagOne(row.value(u"POSTED"_s));
}

bool DocumentController::requireManager() const
{
    if (mayAddOrEdit())
        return true;
    warn(u"No Access"_s, QString());
    return false;
}

QCoro::Task<void> DocumentController::deleteRequest(QString no_bukti)
{
    return m_model.remove(std::move(no_bukti));
}

QCoro::Task<DocumentController::Deletion> DocumentController::removeDocument(QString no_bukti)
{
    // without a number the server deletes nothing and still answers 200
    if (no_bukti.trimmed().isEmpty())
        co_return Deletion{false, u"Data tanpa NO_BUKTI tidak dapat dihapus"_s};
    if (!mayDeleteAny()) {
        warn(u"No Access"_s, QString());
        co_return Deletion{};
    }
    for (const Row &r : std::as_const(m_rowList.rows())) {
        if (rowText(r, kNoBukti) == no_bukti && isKept(r))
            co_return Deletion{false, u"Dokumen '"_s + no_bukti + u"' sudah diposting"_s};
    }
    Deletion failed;
    try {
        co_await deleteRequest(no_bukti);
    } catch (const std::exception &e) {
        failed.failure = failureText(e);
        const auto *rest = dynamic_cast<const RestError *>(&e);
        if (!rest || !rest->outcomeUnknown())
            co_return failed;
    }
    co_await select_data();
    co_return failed.failure.isEmpty() ? Deletion{true, QString()} : failed;
}

QCoro::Task<bool> DocumentController::deleteDocument(QString no_bukti)
{
    const Deletion d = co_await removeDocument(std::move(no_bukti));
    co_return d.done;
}

// ---- form -------------------------------------------------------------------

void DocumentController::setTgl(QDate date)
{
    if (!date.isValid())
        return;
    m_tgl = date;
    tglController->setText(fieldDate(date));
}

void DocumentController::setJtempo(QDate date)
{
    if (!date.isValid())
        return;
    m_jtempo = date;
    jtempoController->setText(fieldDate(date));
}

QString DocumentController::repeatedLineValue(const QList<Line> &lines) const
{
    const int f = m_lines->field(m_rules.uniqueLineValue);
    if (f < 0)
        return QString();
    QSet<QString> seen;
    for (const Line &l : lines) {
        const QString v = l.values.value(f).text.value_or(QString());
        if (v.isEmpty())
            continue;
        if (seen.contains(v))
            return v;
        seen.insert(v);
    }
    return QString();
}

void DocumentController::addKeranjang(const Row &item)
{
    try {
        Line line = m_lines->fromItem(item);
        const QString repeated = repeatedLineValue(m_lines->all() + QList<Line>{line});
        if (!repeated.isEmpty()) {
            tellTaken(u"No bukti"_s, repeated);
            return;
        }
        m_lines->append(std::move(line));
    } catch (const std::exception &e) {
        warn(u"Error"_s, failureText(e));
    }
}

void DocumentController::hitungSubTotal()
{
    notifyListeners();
}

QCoro::Task<void> DocumentController::baca_periodePrefs()
{
    periode = prefs::periode();
    co_return;
}

QCoro::Task<Rows> DocumentController::fetchItems(bool)
{
    co_return Rows();
}

QCoro::Task<void> DocumentController::loadItems(bool edit)
{
    if (!offersItems())
        co_return;
    const int generation = m_formGeneration;
    const int ticket = m_itemRead.start();
    try {
        const auto fetch = [&] { return fetchItems(edit); };
        const Rows rows = co_await m_itemRead.made(ticket, fetch);
        if (m_rules.checkItem)
            for (const Row &r : rows)
                m_rules.checkItem(r);
        if (generation != m_formGeneration)
            co_return;
        m_items = rows;
        notifyListeners();
    } catch (const std::exception &e) {
        if (generation == m_formGeneration)
            warn(u"Error"_s, failureText(e));
    }
}

QCoro::Task<void> DocumentController::initAdd()
{
    const int generation = ++m_formGeneration;
    m_lineRead.supersede();
    m_itemRead.supersede();
    m_incompleteNumber.clear();
    m_headerUnknown = false;
    m_loaded = m_formRead = true;
    m_lines->clear();
    nobuktiController->clear();
    for (TextField *f : std::as_const(m_fields))
        f->clear();
    // a new document starts dated today
    const QDate today = services::today();
    setTgl(today);
    setJtempo(today);
    co_await baca_periodePrefs();
    notifyListeners();

    try {
        const QString month = today.toString(u"yyyy-MM"_s);
        const int count = co_await m_model.countBukti(month);
        if (generation == m_formGeneration) {
            trx_count = count;
            nobuktiController->setText(document::number(kind(), today, trx_count));
        }
    } catch (const std::exception &e) {
        if (generation == m_formGeneration)
            warn(failureTitle(e), failureText(e));
    }
    if (generation != m_formGeneration)
        co_return;
    notifyListeners();
    co_await loadItems(false);
}

QCoro::Task<std::optional<bool>> DocumentController::loadLines(std::function<QCoro::Task<Rows>()> make,
                                                               bool emptyFirst)
{
    // the reply, then its reading on a worker
    const inflight::Call call("lines read");
    const int generation = m_formGeneration;
    const int ticket = m_lineRead.start();
    QCoro::Task<Rows> request = m_lineRead.made(ticket, make);
    if (emptyFirst)
        m_lines->clear();
    m_loaded = false;
    notifyListeners();
    try {
        Rows rows = co_await std::move(request);
        // read, and the rows freed, off the UI thread (the schema it reads
        // never changes): a long document never stalls the window
        QFuture<StoredLines> reading = QtConcurrent::run(&readStored, m_lines, std::move(rows));
        StoredLines stored = co_await reading;
        reading = {}; // lets go of its copy, so that the model takes the lines unshared
        if (stored.error)
            throw Failure(*stored.error);
        QList<Line> read = std::move(stored.lines);
        if (generation != m_formGeneration || !m_lineRead.isNewest(ticket))
            co_return std::nullopt;
        m_lines->replace(std::move(read));
        m_loaded = true;
        notifyListeners();
        co_return true;
    } catch (const std::exception &e) {
        if (generation != m_formGeneration || !m_lineRead.isNewest(ticket))
            co_return std::nullopt;
        warn(u"Error"_s, failureText(e));
        notifyListeners();
        co_return false;
    }
}

QCoro::Task<void> DocumentController::initEdit(Row row)
{
    const int generation = ++m_formGeneration;
    m_lineRead.supersede();
    m_itemRead.supersede();
    m_incompleteNumber.clear();
    m_headerUnknown = false;
    m_lines->clear();
    m_loaded = m_formRead = false;
    nobuktiController->setText(rowText(row, kNoBukti));
    for (const HeaderField &f : kind().headerFields)
        m_fields.value(f.name)->setText(rowText(row, f.rowColumn()));
    // an edit keeps the period the document was stored with
    const QString stored = rowText(row, u"PER"_s);
    periode = prefs::isValidPeriode(stored) ? stored : prefs::periode();
    const QDate date = document::rowDate(row.value(u"TGL"_s));
    if (kind().hasDueDate) {
        // the due date has its own column; an empty one means the document date
        QDate due = document::rowDate(row.value(u"JTEMPO"_s));
        if (!due.isValid())
            due = date;
        setJtempo(due.isValid() ? due : services::today());
    }
    if (!date.isValid()) {
        // the form before's date is not this document's: none is shown, and saving stays refused
        m_tgl = QDate();
        tglController->clear();
        warn(u"Error"_s, u"Tanggal dokumen tidak valid: "_s + rowText(row, u"TGL"_s));
        notifyListeners();
        co_return;
    }
    setTgl(date);
    notifyListeners();

    std::function<QCoro::Task<Rows>()> request = [this, row] { return documentLines(row); };
    const std::optional<bool> read = co_await loadLines(std::move(request), true);
    if (read)
        m_formRead = *read;
    if (generation == m_formGeneration)
        co_await loadItems(true);
}

QCoro::Task<bool> DocumentController::importFrom(Row row, QList<std::pair<QString, QString>> fields,
                                                 std::function<QCoro::Task<Rows>()> lines)
{
    // the same form: a number still being proposed for it stays wanted
    for (const auto &[name, column] : fields)
        if (TextField *f = field(name))
            f->setText(rowText(row, column));
    const std::optional<bool> taken = co_await loadLines(std::move(lines), false);
    // Saving is open again as it was before: a failed import leaves the lines
    // as they were, and an edit whose own lines never arrived stays blocked
    // whatever was imported into it.
    if (taken)
        m_loaded = m_formRead;
    co_return taken.value_or(false);
}

QCoro::Task<bool> DocumentController::importDocument(Row row, document_model &source, QString referenceField,
                                                     QStringList copied)
{
    std::function<QCoro::Task<Rows>()> lines = [&source, number = rowText(row, kNoBukti)] {
        return source.select_detail(number, source.kind().detailTable);
    };
    QList<std::pair<QString, QString>> fields{{referenceField, kNoBukti}};
    for (const QString &c : std::as_const(copied))
        fields.append({c, c});
    const bool taken = co_await importFrom(std::move(row), std::move(fields), std::move(lines));
    co_return taken;
}

Document DocumentController::buildDocument() const
{
    Document doc;
    doc.number = nobuktiController->text();
    doc.date = DateRangeFilter::sentDate(m_tgl);
    doc.due = DateRangeFilter::sentDate(m_jtempo);
    doc.period = periode.isEmpty() ? prefs::periode() : periode;
    doc.user = LoginController::nama_staff;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        doc.header.insert(it.key(), it.value()->text());
    for (const LineSum &s : kind().lines.sums)
        doc.header.insert(s.name, m_lines->sentSum(s.name));
    doc.lines = m_lines->values();
    return doc;
}

QCoro::Task<bool> DocumentController::write(Document doc, bool edit, bool repair)
{
    const QString number = doc.number;
    const Form header = edit || repair ? Form() : m_model.headerForm(doc, false);
    try {
        if (edit || repair)
            co_await m_model.update(std::move(doc));
        else
            co_await m_model.insert(std::move(doc));
    } catch (const DocumentWriteError &e) {
        if (e.partial() && !edit) {
            m_incompleteNumber = number;
            m_headerUnknown = false;
        } else if (e.headerUnknown() && !edit && !repair) {
            m_incompleteNumber = number;
            m_headerUnknown = true;
            m_sentHeader = header;
        }
        // a repair that fails before it changed anything leaves the document as incomplete as before
        const bool incomplete = e.partial() || repair || (e.headerUnknown() && !edit);
        warn(u"Error"_s, incomplete ? u"Data belum tersimpan lengkap: "_s + e.message() : e.message());
        notifyListeners();
        co_return false;
    } catch (const std::exception &e) {
        warn(u"Error"_s, failureText(e));
        co_return false;
    }
    m_incompleteNumber.clear();
    m_headerUnknown = false;
    m_sentHeader.clear();
    notifyListeners();
    co_return true;
}

QCoro::Task<bool> DocumentController::isOwnHeader(QString number, Rows found)
{
    const SentShape shape = headerShape(kind());
    const bool same = std::any_of(found.cbegin(), found.cend(),
                                  [&](const Row &r) { return holdsSent(r, m_sentHeader, shape); });
    if (!same)
        co_return false;
    // the post that got no answer sent the header only: lines mean another's document
    const Rows lines = co_await m_model.select_detail(number, kind().detailTable);
    co_return lines.isEmpty();
}

QCoro::Task<bool> DocumentController::save(bool edit)
{
    if (!requireManager())
        co_return false;
    if (!m_loaded) {
        warn(u"Peringatan !"_s, u"Data belum selesai dimuat"_s);
        co_return false;
    }
    // a document stored in part is repaired under its own number
    if (!edit && isStoredIncomplete())
        nobuktiController->setText(m_incompleteNumber);
    const QString number = nobuktiController->text();
    if (number.isEmpty()) {
        warn(u"Peringatan !"_s, u"No. bukti wajib di isi !"_s);
        co_return false;
    }
    if (m_lines->isEmpty()) {
        const bool ownWords = !edit && !m_rules.emptyLinesOnAdd.isEmpty();
        warn(u"Peringatan !"_s,
             ownWords ? m_rules.emptyLinesOnAdd : u"Belum ada detil Transaksi yang di input"_s);
        co_return false;
    }
    if (!m_lines->isReadable()) {
        warn(u"Peringatan !"_s, u"Format angka tidak valid"_s);
        co_return false;
    }
    if (const QString repeated = repeatedLineValue(m_lines->all()); !repeated.isEmpty()) {
        tellTaken(u"No bukti"_s, repeated);
        co_return false;
    }
    if (m_rules.refuseLines) {
        const QString refused = m_rules.refuseLines(*m_lines);
        if (!refused.isEmpty()) {
            warn(u"Peringatan !"_s, refused);
            co_return false;
        }
    }

    LoadingGuard overlay;
    // a new document stored without all its lines is repaired, not tested again
    bool repair = !edit && m_incompleteNumber == number && !m_headerUnknown;
    if (!edit && !repair) {
        try {
            if (m_incompleteNumber == number) {
                // Its header may have been stored: taken by it, the document is
                // repaired; taken by another (saved meanwhile under the same
                // proposed number), nothing of that one is touched; free, it is
                // inserted again.
                const Rows found = co_await m_model.get_no_bukti(number);
                if (!found.isEmpty() && !co_await isOwnHeader(number, found)) {
                    // none of it is this form's: under another number it is new
                    m_incompleteNumber.clear();
                    m_headerUnknown = false;
                    m_sentHeader.clear();
                    notifyListeners();
                    warn(u"Peringatan !"_s, takenByAnother(kind(), number, found.first()));
                    co_return false;
                }
                repair = !found.isEmpty();
            } else if (co_await refuseTakenNumber(m_model.get_no_bukti(number), number, u"No bukti"_s)) {
                // check_nobukti matches exactly: any row it finds holds the number
                co_return false;
            }
        } catch (const std::exception &e) {
            warn(u"Error"_s, failureText(e));
            co_return false;
        }
    }
    const bool ok = co_await write(buildDocument(), edit, repair);
    if (ok && edit)
        services::notifier().toast(u"Success !"_s, u"Berhasil mengedit data"_s, true);
    co_return ok;
}
