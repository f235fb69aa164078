#pragma once
#include "core/controller.h"
#include "core/newest.h"
#include "core/row.h"

#include <QCoroTask>
#include <exception>
#include <functional>
#include <optional>

// One list of rows that replies replace (a register, a master list, a
// report, a lookup), over the rows its controller shows:
// - only the newest request's reply replaces them;
// - the selected row, kept by identity from the tap, is found again in the
//   new rows off the UI thread, once per reply, or goes when it is gone;
// - the controller notifies, then the old rows are freed (a long list off
//   the UI thread);
// - a failure of the newest request keeps the rows shown and says "Error",
//   once for a burst of failures.
class RowList
{
public:
    enum class Outcome { Replaced, Superseded, Failed };
    struct Hooks
    {
        // the new rows are in; the listeners have not heard yet
        std::function<void()> applied;
        // the newest request failed; the listeners have not heard yet
        std::function<void(const std::exception &)> failed;
    };

    RowList(Controller &owner, Rows &rows) : m_owner(owner), m_rows(rows) {}

    const Rows &rows() const { return m_rows; }
    // the newest request failed: the rows shown are no answer of the server
    bool loadFailed() const { return m_failed; }

    // A request of this list, made by `make` once it is the newest: the calls
    // sent while it is made are aborted when a newer request starts.
    QCoro::Task<Outcome> replace(std::function<QCoro::Task<Rows>()> make, Hooks hooks = {});
    // One started with start() (that asks in steps and tests isNewest between
    // them), its calls made under joining(ticket).
    QCoro::Task<Outcome> replace(int ticket, QCoro::Task<Rows> request, Hooks hooks = {});
    int start() { return m_newest.start(); }
    bool isNewest(int ticket) const { return m_newest.isNewest(ticket); }
    rest::Calls::Joining joining(int ticket) { return m_newest.joining(ticket); }

    // The selected row's place in the rows shown, or none. Neither asks the rows.
    std::optional<int> selected() const
    {
        return m_selected >= 0 ? std::optional<int>(m_selected) : std::nullopt;
    }
    // a row of the rows shown (none or out of range clears the selection)
    void select(std::optional<int> index);
    void clearSelection() { select(std::nullopt); }

    // The row's identity: its NO_BUKTI, else its NO_ID (empty: none).
    struct Identity
    {
        QString key;
        QString value;
        bool isEmpty() const { return value.isEmpty(); }
    };
    static Identity identity(const Row &row);
    // the place of the first row with that identity, or -1
    static qsizetype find(const Rows &rows, const Identity &id);

private:
    Controller &m_owner;
    Rows &m_rows;
    NewestRequest m_newest;
    LoadFailures m_failures;
    bool m_failed = false;
    qsizetype m_selected = -1;
    Identity m_identity;
    int m_selection = 0; // counts the taps, so that a lookup under way sees a newer one
};
