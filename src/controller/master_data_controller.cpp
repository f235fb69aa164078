#include "controller/master_data_controller.h"
#include "core/services.h"
#include "core/task_util.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

MasterDataController::MasterDataController(const master::Endpoints &endpoints, MasterMessages messages,
                                           QObject *parent)
    : Controller(parent), m_endpoints(endpoints), m_messages(std::move(messages))
{
}

QCoro::Task<void> MasterDataController::initData()
{
    c_page.setText(u"1"_s);
    limitPaging();
    co_await selectDataPaginate(true);
}

void MasterDataController::limitPaging()
{
    limitItems = {{u"10"_s, 10}, {u"30"_s, 30}, {u"50"_s, 50}, {u"100"_s, 100}};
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
    try {
        co_await loadPage();
    } catch (const std::exception &e) {
        // the rows shown are still those of the page they came with
        offset = oldOffset;
        page_index = oldIndex;
        loadFailed = true;
        reportLoadFailure(e);
    }
}

QCoro::Task<bool> MasterDataController::loadPage()
{
    InFlight busy(this);
    const quint64 ticket = ++m_newest;
    const QString cari = searchController.text();
    const int atOffset = std::max(0, offset);
    const int atLimit = limit;
    try {
        Rows rows = co_await master::page(m_endpoints, cari, atOffset, atLimit);
        if (ticket != m_newest)
            co_return false;
        const Rows countRows = co_await master::count(m_endpoints, cari);
        if (countRows.isEmpty())
            throw RestError(u"Balasan hitungan tanpa baris"_s);
        if (ticket != m_newest)
            co_return false;
        // rows and count go in together, so the footer always describes the rows shown
        Rows shown = std::exchange(list, std::move(rows));
        unpaged = false;
        loadFailed = false;
        m_loadFailures.succeeded();
        total = master::countValue(countRows);
        page = atLimit > 0 ? double(total) / double(atLimit) : 0.0;
        notifyListeners();
        // the old rows are freed off the UI thread, after the screen let go of them
        releaseRows(std::move(shown));
        co_return true;
    } catch (...) {
        // a failure of a request that a newer one replaced is nobody's news
        if (ticket != m_newest)
            co_return false;
        throw;
    }
}

QCoro::Task<void> MasterDataController::loadUnpaged(QCoro::Task<Rows> request)
{
    InFlight busy(this);
    const quint64 ticket = ++m_newest;
    try {
        Rows rows = co_await request;
        if (ticket != m_newest)
            co_return;
        Rows shown = std::exchange(list, std::move(rows));
        unpaged = true;
        loadFailed = false;
        m_loadFailures.succeeded();
        notifyListeners();
        releaseRows(std::move(shown));
    } catch (const std::exception &e) {
        if (ticket == m_newest) {
            loadFailed = true;
            reportLoadFailure(e);
        }
    }
}

void MasterDataController::reportLoadFailure(const std::exception &e)
{
    m_loadFailures.failed(e);
    notifyListeners();
}

QCoro::Task<void> MasterDataController::search(QString cari)
{
    co_await loadUnpaged(master::search(m_endpoints, cari));
}

QCoro::Task<void> MasterDataController::ambil()
{
    co_await loadUnpaged(master::all(m_endpoints, QString()));
}

QCoro::Task<void> MasterDataController::reloadCurrentPage()
{
    try {
        // a reply dropped for a newer search leaves the search's rows: no step back over them
        if (co_await loadPage() && list.isEmpty() && page_index > 0)
            co_await goToPage(page_index - 1);
    } catch (const std::exception &e) {
        loadFailed = true;
        reportLoadFailure(e);
    }
}

QCoro::Task<bool> MasterDataController::hapus_akun(Row row)
{
    InFlight busy(this);
    const QString id = rowText(row, u"NO_ID"_s);
    // without an id the server deletes nothing and still answers 200
    if (id.trimmed().isEmpty()) {
        services::notifier().toast(u"Error"_s, u"Data tanpa NO_ID tidak dapat dihapus"_s, false);
        co_return false;
    }
    try {
        co_await master::remove(m_endpoints, id);
    } catch (const std::exception &e) {
        services::notifier().toast(u"Error"_s, failureText(e), false);
        co_return false;
    }
    startDetached(reloadCurrentPage(), "reload after delete");
    co_return true;
}

QString MasterDataController::footerText() const
{
    if (unpaged) {
        const QString n = QString::number(list.size());
        return u"Showing 1 to "_s + n + u" of "_s + n + u" entries"_s;
    }
    const int last = std::min(offset + limit, total);
    return u"Showing "_s + QString::number(offset + 1) + u" to "_s + QString::number(last) + u" of "_s +
           QString::number(total) + u" entries"_s;
}

int MasterDataController::rowNumber(int index) const
{
    return (unpaged ? 0 : offset) + index + 1;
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
    try {
        co_await loadPage();
    } catch (const std::exception &e) {
        // still on the page whose rows are shown
        page_index = oldIndex;
        offset = oldOffset;
        limit = oldLimit;
        c_page.setText(oldField);
        loadFailed = true;
        reportLoadFailure(e);
    }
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
    if (index == page_index)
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
    return nullptr;
}

void MasterDataController::resetField()
{
    for (const FormField &f : m_fields)
        f.field->clear();
}

QCoro::Task<void> MasterDataController::init_edit(Row row)
{
    for (const FormField &f : m_fields)
        f.field->setText(rowText(row, f.key));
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
    return map;
}

QCoro::Task<bool> MasterDataController::save(QJsonValue id)
{
    const bool isNew = id.isUndefined();
    Notifier &n = services::notifier();
    // without an id the server updates nothing and still answers 200
    if (!isNew && valueText(id).trimmed().isEmpty()) {
        n.toast(u"Error"_s, u"Data tanpa NO_ID tidak dapat diubah"_s, false);
        co_return false;
    }
    // the first two fields are the code and the name; blanks count as text
    if (m_fields.value(0).field->text().isEmpty()) {
        n.toast(u"Peringatan !"_s, m_messages.emptyCode, false);
        co_return false;
    }
    if (m_fields.value(1).field->text().isEmpty()) {
        n.toast(u"Peringatan !"_s, m_messages.emptyName, false);
        co_return false;
    }
    InFlight busy(this);
    LoadingGuard loading;
    try {
        if (isNew && co_await refuseNew())
            co_return false;
        const master::RecordMap map = recordMap(id);
        bool accepted = false;
        if (isNew)
            accepted = co_await master::insert(m_endpoints, map);
        else
            accepted = co_await master::update(m_endpoints, map);
        if (!accepted) {
            n.toast(u"Error"_s, u"Server menolak penyimpanan data"_s, false);
            co_return false;
        }
    } catch (const std::exception &e) {
        n.toast(u"Error"_s, failureText(e), false);
        co_return false;
    }
    n.toast(u"Success !!"_s, isNew ? m_messages.added : m_messages.edited, true);
    startDetached(reloadCurrentPage(), "reload after save");
    co_return true;
}
