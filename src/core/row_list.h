#pragma once
#include "core/controller.h"
#include "core/newest.h"
#include "core/row.h"

#include <QCoroTask>
#include <exception>
#include <functional>
#include <optional>

// One list of rows that replies replace (a register, a master list, a
// report, a lookup). It owns the rows its controller shows, which the
// controller hands out read-only:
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

    explicit RowList(Controller &owner) : m_owner(owner) {}
    RowList(const RowList &) = delete;
    RowList &operator=(const RowList &) = delete;

    const Rows &rows() const { return m_rows; }
    // the newest request failed: the rows shown are no answer of the server
    bool loadFailed() const { return m_failed; }

    // A request of this list, made by `make` once it is the newest: the calls
    // sent while it is made are aborted when a newer request starts.
    QCoro::Task<Outcome> replace(std::function<QCoro::Task<Rows>()> make, Hooks hooks = {});
    // One started with start() (that asks in steps and tests isNewest between
    // them), each of its steps made by made(ticket, …).
    QCoro::Task<Outcome> replace(int ticket, QCoro::Task<Rows> request, Hooks hooks = {});
    int start() { return m_newest.start(); }
    // Rows at hand, not a reply (a caller that read them itself): they
    // replace the rows at once, the selection found again here; every
    // request under way becomes old. Notifies.
    void assign(Rows rows);
    bool isNewest(int ticket) const { return m_newest.isNewest(ticket); }
    template <class Make> auto made(int ticket, Make &&make)
    {
        return m_newest.made(ticket, std::forward<Make>(make));
    }

    // The selected row's place in the rows shown, or none. Neither asks the rows.
    std::optional<int> selected() const
    {
        return m_selected >= 0 ? std::optional<int>(m_selected) : std::nullopt;
    }
    // a row of the rows shown (none or out of range clears the selection)
    void select(std::optional<int> index);
    void clearSelection() { select(std::nullopt); }

    // The row's identity: its NO_BUKTI and its NO_ID, both where it has
    // both (flat records can share a number). Empty: neither.
    struct Identity
    {
        QString number;
        QString id;
        bool isEmpty() const { return number.isEmpty() && id.isEmpty(); }
    };
    static Identity identity(const Row &row);
    // the row has that whole identity: every part the identity has is equal
    static bool matches(const Row &row, const Identity &id);
    // the place of the first row with that whole identity, or -1
    static qsizetype find(const Rows &rows, const Identity &id);

private:
    // the new rows in place of the shown ones, the selection at found (-1:
    // none); applied runs before the listeners hear
    void apply(Rows rows, qsizetype found, const std::function<void()> &applied);
    Controller &m_owner;
    Rows m_rows;
    NewestRequest m_newest;
    LoadFailures m_failures;
    bool m_failed = false;
    qsizetype m_selected = -1;
    Identity m_identity;
    int m_selection = 0; // counts the taps, so that a lookup under way sees a newer one
};
