#include "controller/laporan_controller.h"
#include "core/services.h"

#include <QDebug>

using namespace Qt::StringLiterals;

LaporanController::LaporanController(laporan::Report report)
    : model(laporan::kind(report).endpoint), filter_tanggalController(new DateRangeController(this)),
      m_kind(laporan::kind(report))
{
}

LaporanController::~LaporanController() = default;

QCoro::Task<void> LaporanController::initData()
{
    setToday(services::today());
    co_await select_data();
}

void LaporanController::onSelectionChanged(const DateSelection &selection)
{
    if (applySelection(selection))
        notifyListeners();
}

QCoro::Task<void> LaporanController::select_data()
{
    const int request = m_request.start();
    const QString from = tglawal;
    const QString to = tglakhir;
    try {
        Rows rows = co_await model.data_lap(from, to);
        if (!m_request.isNewest(request))
            co_return; // a newer load owns the table
        Rows shown = std::exchange(data_list, std::move(rows));
        ++m_dataVersion;
        m_shownFrom = from;
        m_shownTo = to;
        m_loadFailed = false;
        m_failures.succeeded();
        notifyListeners();
        releaseRows(std::move(shown));
    } catch (const std::exception &e) {
        if (!m_request.isNewest(request))
            co_return;
        qWarning().noquote() << m_kind.endpoint << "failed:" << e.what();
        // the rows stay, so the date box names their range again, not the one that failed
        const QDate start = QDate::fromString(m_shownFrom, u"yyyy-MM-dd"_s);
        const QDate end = QDate::fromString(m_shownTo, u"yyyy-MM-dd"_s);
        if (start.isValid() && end.isValid())
            setRange(start, end);
        else
            static_cast<DateRangeFilter &>(*this) = DateRangeFilter{}; // no rows loaded yet
        rangeValid = true;
        filter_tanggalController->setRange(start, end);
        m_loadFailed = true;
        m_failures.failed(e);
        notifyListeners();
    }
}

QCoro::Task<void> LaporanController::proses_export()
{
    if (data_list.size() < 1) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    const LoadingGuard overlay;
    // taken before the first pause: the PDF holds the rows as they were at "Cetak"
    QStringList headers = laporan::pdfHeaders(m_kind);
    Rows rows = data_list;
    co_await laporan::writePdf(m_kind, std::move(headers), std::move(rows));
}
