#pragma once
#include "controller/laporan_kind.h"
#include "core/controller.h"
#include "core/date_range.h"
#include "core/row_list.h"
#include "model/model_laporan.h"

#include <QCoroTask>

// The state and operations of one date-range report: the range picked in
// its filter (label, rangeValid, tglawal, tglakhir), the rows of the newest
// load and the PDF. Each report is a thin class over it that names its
// table row and its export operation.
class LaporanController : public Controller, public DateRangeFilter
{
    Q_OBJECT
public:
    ~LaporanController() override;

    const laporan::Kind &kind() const { return m_kind; }

    model_laporan model;
    DateRangeController *filter_tanggalController; // the filter's range picker state
    // the rows of the newest completed load, in reply order; replaced whole
    const Rows &data_list() const { return m_rows.rows(); }
    // rows read elsewhere shown as a reply would show them (every request
    // under way becomes old); notifies
    void assignRows(Rows rows)
    {
        ++m_dataVersion;
        m_rows.assign(std::move(rows));
    }
    // counts the replacements of data_list (a table goes back to its first page)
    int dataVersion() const { return m_dataVersion; }
    // the newest load failed: what is shown is no answer of the server
    bool loadFailed() const { return m_rows.loadFailed(); }

    // The report opens: the range becomes today, then the rows load.
    // rangeValid and the picker's selection stay as they were.
    QCoro::Task<void> initData();
    // The filter's picker reports a new selection (no load).
    void onSelectionChanged(const DateSelection &selection);
    // Loads the rows of tglawal to tglakhir. Only the newest load's reply
    // replaces data_list. A failed load keeps the rows, puts the label, the
    // range and the picker back to the rows' own range (see ShownRange) and
    // shows "Error".
    QCoro::Task<void> select_data();
    // data_list as the report's PDF, written to the documents folder and
    // opened; with no rows only the toast "Tidak ada data untuk di export".
    QCoro::Task<void> proses_export();

protected:
    explicit LaporanController(laporan::Report report);

private:
    const laporan::Kind &m_kind;
    int m_dataVersion = 0;
    RowList m_rows{*this};
    ShownRange m_shownRange;
};
