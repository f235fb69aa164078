#include "controller/master_data_controller.h"
#include "controller/login_controller.h"
#include "controller/taken_number.h"
#include "core/date_range.h"
#include "core/money.h"
#include "core/prefs.h"
#include "core/services.h"
#include "core/task_util.h"
#include "model/document_model.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

MasterDataController::MasterDataController(const master::Endpoints &endpoints, MasterMessages messages,
                                           RecordRules rules, QObject *parent)
    : Controller(parent), m_endpoints(endpoints), m_messages(std::move(messages)), m_rules(std::move(rules)),
      m_tgl(services::today())
{
    if (numbered())
        limitPaging();
}

QCoro::Task<void> MasterDataController::initData()
{
    limitPaging();
    if (numbered()) {
        co_await search(QString());
        co_return;
    }
    c_page.setText(u"1"_s);
    co_await selectDataPaginate(true);
}

void MasterDataController::limitPaging()
{
    if (numbered()) {
        // one page size, nothing to choose
        const int n = std::max(1, m_rules.pageSize);
        limitItems = {{QString::number(n), n}};
    } else {
        limitItems = {{u"10"_s, 10}, {u"30"_s, 30}, {u"50"_s, 50}, {u"100"_s, 100}};
    }
    limit = limitItems.first().value;
}

QCoro::Task<void> MasterDataController::selectDataPaginate(bool reset)
{
    const int oldOffset = offset;
    const int oldIndex = page_index;
    if (reset) {
        offset = 0;
        page_index = 0;
    }
    // the rows shown are still those of the page they came with
    std::function<void()> restore = [this, oldOffset, oldIndex] {
        offset = oldOffset;
        page_index = oldIndex;
    };
    co_await loadPage(std::move(restore));
}

QCoro::Task<Rows> MasterDataController::pageWithCount(int ticket, QString cari, int atOffset, int atLimit,
                                                      int &counted)
{
    // each step's call is aborted when a newer request starts
    const auto page = [&] { return master::page(m_endpoints, cari, atOffset, atLimit); };
    Rows rows = co_await m_list.made(ticket, page);
    if (!m_list.isNewest(ticket))
        co_return rows; // dropped: its count is nobody's question
    const auto count = [&] { return master::count(m_endpoints, cari); };
    const Rows countRows = co_await m_list.made(ticket, count);
    if (countRows.isEmpty())
        throw RestError(u"Balasan hitungan tanpa baris"_s);
    counted = master::countValue(countRows);
    co_return rows;
}

QCoro::Task<bool> MasterDataController::loadPage(std::function<void()> restore)
{
    InFlight busy(this);
    const int ticket = m_list.start();
    const int atLimit = limit;
    int counted = 0;
    RowList::Hooks hooks;
    // rows and count go in together, so the footer always describes the rows shown
    hooks.applied = [this, atLimit, &counted] {
        unpaged = false;
        total = counted;
        page = atLimit > 0 ? double(total) / double(atLimit) : 0.0;
    };
    if (restore)
        hooks.failed = [restore = std::move(restore)](const std::exception &) { restore(); };
    QCoro::Task<Rows> request =
        pageWithCount(ticket, searchController.text(), std::max(0, offset), atLimit, counted);
    const RowList::Outcome outcome = co_await m_list.replace(ticket, std::move(request), std::move(hooks));
    co_return outcome == RowList::Outcome::Replaced;
}

QCoro::Task<void> MasterDataController::loadUnpaged(std::function<QCoro::Task<Rows>()> request)
{
    InFlight busy(this);
    RowList::Hooks hooks;
    hooks.applied = [this] { unpaged = true; };
    co_await m_list.replace(std::move(request), std::move(hooks));
}

QCoro::Task<void> MasterDataController::search(QString cari)
{
    std::function<QCoro::Task<Rows>()> request = [this, cari] { return master::search(m_endpoints, cari); };
    co_await loadUnpaged(std::move(request));
}

QCoro::Task<void> MasterDataController::ambil()
{
    std::function<QCoro::Task<Rows>()> request = [this] { return master::all(m_endpoints, QString()); };
    co_await loadUnpaged(std::move(request));
}

QCoro::Task<void> MasterDataController::reloadCurrentPage()
{
    // a reply dropped for a newer search leaves the search's rows: no step back over them
    if (!co_await loadPage() || !list().isEmpty() || page_index == 0)
        co_return;
    // past the end: the last page the count allows (one back at least, should the count disagree)
    const int last = limit > 0 && total > 0 ? (total - 1) / limit : 0;
    co_await goToPage(std::min(last, page_index - 1));
}

QCoro::Task<bool> MasterDataController::hapus_akun(Row row)
{
    InFlight busy(this);
    const QString id = rowText(row, u"NO_ID"_s);
    const QString failedTitle = u"Delete Failed !"_s;
    // without an id the server deletes nothing and still answers 200
    if (id.trimmed().isEmpty()) {
        services::notifier().toast(failedTitle, u"Data tanpa NO_ID tidak dapat dihapus"_s, false);
        co_return false;
    }
    bool done = true;
    try {
        co_await master::remove(m_endpoints, id);
    } catch (const std::exception &e) {
        services::notifier().toast(failedTitle, failureText(e), false);
        // one that may have been done: the list shows what the server holds
        const auto *rest = dynamic_cast<const RestError *>(&e);
        if (!rest || !rest->outcomeUnknown())
            co_return false;
        done = false;
    }
    startDetached(reloadCurrentPage(), "reload after delete");
    co_return done;
}

QString MasterDataController::footerText() const
{
    if (unpaged) {
        const QString n = QString::number(list().size());
        return u"Showing 1 to "_s + n + u" of "_s + n + u" entries"_s;
    }
    const int last = std::min(offset + limit, total);
    return u"Showing "_s + QString::number(offset + 1) + u" to "_s + QString::number(last) + u" of "_s +
           QString::number(total) + u" entries"_s;
}

int MasterDataController::rowNumber(int index) const
{
    // a numbered kind numbers each page from 1
    return (unpaged || numbered() ? 0 : offset) + index + 1;
}

QCoro::Task<void> MasterDataController::goToPage(int index, int pageSize)
{
    const int oldIndex = page_index;
    const int oldOffset = offset;
    const int oldLimit = limit;
    const QString oldField = c_page.text();
    if (pageSize > 0)
        limit = pageSize;
    // a typed page far past the end still reads an empty page, but its
    // offset (and the footer's last row) must stay within an int
    const int lastIndex = limit > 0 ? (std::numeric_limits<int>::max() - limit) / limit : 0;
    page_index = std::clamp(index, 0, lastIndex);
    offset = page_index * limit;
    c_page.setText(QString::number(page_index + 1));
    // still on the page whose rows are shown
    std::function<void()> restore = [this, oldIndex, oldOffset, oldLimit, oldField] {
        page_index = oldIndex;
        offset = oldOffset;
        limit = oldLimit;
        c_page.setText(oldField);
    };
    co_await loadPage(std::move(restore));
}

QCoro::Task<void> MasterDataController::previousPage()
{
    if (!canPrevious())
        co_return;
    co_await goToPage(page_index - 1);
}

QCoro::Task<void> MasterDataController::nextPage()
{
    if (!canNext())
        co_return;
    co_await goToPage(page_index + 1);
}

QCoro::Task<void> MasterDataController::submitPage(QString text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    const int index = (ok && n >= 1) ? n - 1 : 0;
    // unpaged rows are no page: the page asked for is read even when it is the current one
    if (index == page_index && !unpaged)
        co_return;
    co_await goToPage(index);
}

QCoro::Task<void> MasterDataController::setPageSize(int value)
{
    if (value <= 0)
        co_return;
    co_await goToPage(0, value);
}

TextField *MasterDataController::field(const QString &key) const
{
    for (const FormField &f : m_fields)
        if (f.key == key)
            return f.field;
    if (numbered() && key == m_endpoints.numbering.dateKey)
        return const_cast<TextField *>(&tglController);
    return nullptr;
}

void MasterDataController::setTgl(QDate date)
{
    if (!date.isValid())
        return;
    m_tgl = date;
    tglController.setText(date.toString(u"d-M-yyyy"_s));
}

void MasterDataController::resetField()
{
    for (const FormField &f : m_fields)
        f.field->clear();
}

QCoro::Task<void> MasterDataController::init_new()
{
    const int generation = ++m_formGeneration;
    m_sentRecord.clear();
    resetField();
    m_editNumber.clear();
    m_editPeriod.clear();
    if (!numbered())
        co_return;
    const master::Numbering &n = m_endpoints.numbering;
    // a new record starts dated today, as a new document does
    const QDate today = services::today();
    setTgl(today);
    try {
        const int count = co_await master::countMonth(m_endpoints, today.toString(u"yyyy-MM"_s));
        if (generation != m_formGeneration)
            co_return; // another form opened meanwhile
        numberCount = count;
        if (TextField *number = field(n.numberKey))
            number->setText(document::number(n.prefix, n.infix, today, count));
    } catch (const std::exception &e) {
        if (generation == m_formGeneration)
            services::notifier().toast(failureTitle(e), failureText(e), false);
    }
}

QCoro::Task<void> MasterDataController::init_edit(Row row)
{
    ++m_formGeneration;
    m_sentRecord.clear();
    for (const FormField &f : m_fields)
        f.field->setText(rowText(row, f.key));
    // a stored amount shows as rupiah, the form it is read back in
    for (const QString &key : m_rules.moneyKeys) {
        const std::optional<Money> stored = Money::fromJson(row.value(key));
        if (TextField *f = field(key); f && stored)
            f->setText(stored->rupiah());
    }
    if (numbered()) {
        const master::Numbering &n = m_endpoints.numbering;
        m_editNumber = rowText(row, n.numberKey);
        m_editPeriod = rowText(row, u"PER"_s);
        const QDate date = document::rowDate(row.value(n.dateKey));
        if (date.isValid()) {
            setTgl(date);
        } else {
            // no date until one is picked: the one of the form before is not this record's
            m_tgl = QDate();
            tglController.clear();
            services::notifier().toast(u"Error"_s,
                                       u"Tanggal transaksi tidak valid: "_s + rowText(row, n.dateKey), false);
        }
    }
    notifyListeners();
    co_return;
}

master::RecordMap MasterDataController::recordMap(const QJsonValue &id) const
{
    master::RecordMap map;
    if (!id.isUndefined())
        map.insert(u"NO_ID"_s, valueText(id));
    for (const FormField &f : m_fields)
        map.insert(f.key, f.field->text());
    if (numbered()) {
        const master::Numbering &n = m_endpoints.numbering;
        map.insert(n.dateKey, DateRangeFilter::sentDate(m_tgl));
        map.insert(u"FLAG"_s, n.flag);
        // an edit keeps the period its record was stored with
        const bool keepsPeriod = !id.isUndefined() && prefs::isValidPeriode(m_editPeriod);
        map.insert(u"PER"_s, keepsPeriod ? m_editPeriod : prefs::periode());
        map.insert(u"USRNM"_s, LoginController::nama_staff);
    }
    // amounts go in plain decimal (save refused the unreadable ones)
    for (const QString &key : m_rules.moneyKeys)
        map.insert(key, Money::typed(map.value(key)).value_or(Money()).plainText());
    return map;
}

QString MasterDataController::missingText(bool isNew) const
{
    const QList<RequiredText> &required = isNew ? m_rules.requiredOnAdd : m_rules.requiredOnEdit;
    if (required.isEmpty()) {
        // the first two fields are the code and the name; blanks count as text
        if (m_fields.value(0).field->text().isEmpty())
            return m_messages.emptyCode;
        if (m_fields.value(1).field->text().isEmpty())
            return m_messages.emptyName;
        return QString();
    }
    for (const RequiredText &r : required) {
        const TextField *f = field(r.key);
        if (!f || f->text().isEmpty())
            return r.message;
    }
    return QString();
}

QCoro::Task<bool> MasterDataController::numberTaken(bool isNew)
{
    if (!numbered())
        co_return false;
    const QString key = m_endpoints.numbering.numberKey;
    const QString number = field(key) ? field(key)->text() : QString();
    // an edit that keeps its own number is not tested
    if (!isNew && number == m_editNumber)
        co_return false;
    // the list's search matches in part: only a row of exactly this number takes it
    const bool taken =
        co_await refuseTakenNumber(master::search(m_endpoints, number), number, u"No bukti"_s, key);
    co_return taken;
}

QString MasterDataController::codeKey() const
{
    return numbered() ? m_endpoints.numbering.numberKey : m_fields.value(0).key;
}

SentShape MasterDataController::sentShape() const
{
    SentShape shape;
    const master::Numbering &n = m_endpoints.numbering;
    for (const QString &key : m_endpoints.keys) {
        SentShape::As as = SentShape::As::Text;
        if (m_rules.moneyKeys.contains(key))
            as = SentShape::As::Amount;
        else if (numbered() && key == n.dateKey)
            as = SentShape::As::Date;
        shape.keys.append({key, key, as});
    }
    // a master record by its code and its name; a numbered one by its number,
    // its date and its amount or party
    if (numbered())
        shape.required = {{n.numberKey}, {n.dateKey}, m_rules.moneyKeys + m_rules.partyKeys};
    else
        shape.required = {{codeKey()}, {m_fields.value(1).key}};
    return shape;
}

QCoro::Task<std::pair<MasterDataController::Sent, Row>> MasterDataController::lookUpSent()
{
    const QString key = codeKey();
    QString code;
    for (const auto &[k, v] : std::as_const(m_sentRecord))
        if (k == key)
            code = v;
    // the list's search matches in part: only rows of exactly this code count
    const Rows found = co_await master::search(m_endpoints, code);
    const SentShape shape = sentShape();
    bool other = false;
    for (const Row &r : found) {
        if (rowText(r, key) != code)
            continue;
        if (holdsSent(r, m_sentRecord, shape))
            co_return std::pair{Sent::Stored, r};
        other = true;
    }
    if (other) {
        // no row holds what it sent: it was not stored under that code
        m_sentRecord.clear();
        tellTaken(numbered() ? u"No bukti"_s : m_messages.codeLabel, code);
    }
    co_return std::pair{other ? Sent::Taken : Sent::Absent, Row()};
}

QCoro::Task<bool> MasterDataController::save(QJsonValue id)
{
    bool isNew = id.isUndefined();
    Notifier &n = services::notifier();
    // without an id the server updates nothing and still answers 200
    if (!isNew && valueText(id).trimmed().isEmpty()) {
        n.toast(u"Error"_s, u"Data tanpa NO_ID tidak dapat diubah"_s, false);
        co_return false;
    }
    // a record whose stored date could not be read waits for a picked one
    if (numbered() && !m_tgl.isValid()) {
        n.toast(u"Peringatan !"_s, u"Data belum selesai dimuat"_s, false);
        co_return false;
    }
    if (const QString missing = missingText(isNew); !missing.isEmpty()) {
        n.toast(u"Peringatan !"_s, missing, false);
        co_return false;
    }
    // an amount that cannot be read is never sent as 0
    for (const QString &key : m_rules.moneyKeys) {
        const TextField *f = field(key);
        if (!f || !Money::typed(f->text())) {
            n.toast(u"Peringatan !"_s, u"Format angka tidak valid"_s, false);
            co_return false;
        }
    }
    InFlight busy(this);
    LoadingGuard loading;
    const bool added = isNew;
    Form sent;
    try {
        if (isNew && !m_sentRecord.isEmpty()) {
            // the insert before may have been stored: never a second one
            const auto [how, row] = co_await lookUpSent();
            if (how == Sent::Taken)
                co_return false;
            if (how == Sent::Stored) {
                const Form stored = std::exchange(m_sentRecord, Form());
                if (master::recordForm(m_endpoints, recordMap(QJsonValue::Undefined), false) == stored) {
                    n.toast(u"Success !!"_s, m_messages.added, true);
                    startDetached(reloadCurrentPage(), "reload after save");
                    co_return true;
                }
                // changed since: the stored record takes the form
                isNew = false;
                id = row.value(u"NO_ID"_s);
                for (const auto &[k, v] : stored)
                    if (k == codeKey())
                        m_editNumber = v;
            }
        }
        if (isNew && co_await refuseNew())
            co_return false;
        if (co_await numberTaken(isNew))
            co_return false;
        const master::RecordMap map = recordMap(isNew ? QJsonValue(QJsonValue::Undefined) : id);
        if (isNew)
            sent = master::recordForm(m_endpoints, map, false);
        m_sentRecord.clear();
        co_await master::store(m_endpoints, map, isNew);
    } catch (const RestError &e) {
        if (e.outcomeUnknown() && !sent.isEmpty())
            m_sentRecord = sent;
        n.toast(u"Error"_s, failureText(e), false);
        co_return false;
    } catch (const std::exception &e) {
        n.toast(u"Error"_s, failureText(e), false);
        co_return false;
    }
    n.toast(u"Success !!"_s, added ? m_messages.added : m_messages.edited, true);
    startDetached(reloadCurrentPage(), "reload after save");
    co_return true;
}
