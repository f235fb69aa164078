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
    const QString from = tglawal;
    const QString to = tglakhir;
    RowList::Hooks hooks;
    hooks.applied = [this, from, to] {
        ++m_dataVersion;
        m_shownRange.took(*this, from, to);
    };
    hooks.failed = [this, from, to](const std::exception &e) {
        qWarning().noquote() << m_kind.endpoint << "failed:" << e.what();
        // the rows stay, so the date box names their range again, not the one that failed
        m_shownRange.restore(*this, *filter_tanggalController, from, to);
    };
    std::function<QCoro::Task<Rows>()> request = [this, from, to] { return model.data_lap(from, to); };
    co_await m_rows.replace(std::move(request), std::move(hooks));
}

QCoro::Task<void> LaporanController::proses_export()
{
    if (data_list().size() < 1) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    const LoadingGuard overlay;
    // taken before the first pause: the PDF holds the rows as they were at "Cetak"
    QStringList headers = laporan::pdfHeaders(m_kind);
    Rows rows = data_list();
    co_await laporan::writePdf(m_kind, std::move(headers), std::move(rows));
}
