#include "core/row_list.h"
#include "core/in_flight.h"

#include <QCoroFuture>
#include <QtConcurrent>
#include <utility>

using namespace Qt::StringLiterals;

RowList::Identity RowList::identity(const Row &row)
{
    return {rowText(row, u"NO_BUKTI"_s), rowText(row, u"NO_ID"_s)};
}

bool RowList::matches(const Row &row, const Identity &id)
{
    if (id.isEmpty())
        return false;
    // the rarer match first: many rows may share a number, none an id
    if (!id.id.isEmpty() && rowText(row, u"NO_ID"_s) != id.id)
        return false;
    return id.number.isEmpty() || rowText(row, u"NO_BUKTI"_s) == id.number;
}

qsizetype RowList::find(const Rows &rows, const Identity &id)
{
    if (id.isEmpty())
        return -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (matches(rows.at(i), id))
            return i;
    return -1;
}

void RowList::apply(Rows rows, qsizetype found, const std::function<void()> &applied)
{
    m_failures.succeeded();
    m_failed = false;
    Rows shown = std::exchange(m_rows, std::move(rows));
    m_selected = found;
    if (found < 0)
        m_identity = {};
    if (applied)
        applied();
    m_owner.notifyListeners();
    // a long list of old rows is freed off the UI thread, once the screen let go of it
    releaseRows(std::move(shown));
}

void RowList::assign(Rows rows)
{
    m_newest.supersede();
    ++m_selection; // a lookup under way is stale too
    const qsizetype found = m_selected >= 0 ? find(rows, m_identity) : -1;
    apply(std::move(rows), found, {});
}

void RowList::select(std::optional<int> index)
{
    ++m_selection;
    if (index && *index >= 0 && *index < m_rows.size()) {
        m_selected = *index;
        m_identity = identity(m_rows.at(*index));
    } else {
        m_selected = -1;
        m_identity = {};
    }
}

QCoro::Task<RowList::Outcome> RowList::replace(std::function<QCoro::Task<Rows>()> make, Hooks hooks)
{
    const int ticket = start();
    const Outcome outcome = co_await replace(ticket, made(ticket, make), std::move(hooks));
    co_return outcome;
}

QCoro::Task<RowList::Outcome> RowList::replace(int ticket, QCoro::Task<Rows> request, Hooks hooks)
{
    // the reply, then the selection's lookup on a worker
    const inflight::Call call("list reload");
    Rows rows;
    try {
        rows = co_await std::move(request);
    } catch (const std::exception &e) {
        // the rows shown stay; an older request's failure is no news
        if (!isNewest(ticket))
            co_return Outcome::Superseded;
        m_failed = true;
        if (hooks.failed)
            hooks.failed(e);
        m_failures.failed(e);
        m_owner.notifyListeners();
        co_return Outcome::Failed;
    }
    if (!isNewest(ticket)) {
        releaseRows(std::move(rows));
        co_return Outcome::Superseded; // a newer request owns the list
    }

    // The selection follows its document. The rows are searched on a worker
    // thread; a tap meanwhile (on the rows still shown) is searched for anew.
    qsizetype found = -1;
    for (;;) {
        if (m_selected < 0) { // none, or cleared while a lookup ran
            found = -1;
            break;
        }
        const int tap = m_selection;
        QFuture<qsizetype> lookup = QtConcurrent::run(&RowList::find, rows, m_identity);
        found = co_await lookup;
        if (!isNewest(ticket)) {
            releaseRows(std::move(rows));
            co_return Outcome::Superseded;
        }
        if (tap == m_selection)
            break;
    }
    apply(std::move(rows), found, hooks.applied);
    co_return Outcome::Replaced;
}
