#include "controller/document_controller.h"
#include "core/services.h"

using namespace Qt::StringLiterals;

// Print and export of the register's documents.

QCoro::Task<void> DocumentController::proses_export()
{
    if (m_rows.isEmpty()) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    co_return;
}

QCoro::Task<void> DocumentController::proses_export_detail()
{
    if (!selectedRow()) {
        services::notifier().toast(u"Silahkan pilih 1 invoice untuk di download !"_s, QString(), false);
        co_return;
    }
    co_return;
}

QCoro::Task<void> DocumentController::proses_print()
{
    if (!selectedRow()) {
        services::notifier().toast(u"Peringatan"_s, u"Silahkan pilih satu transaksi untuk di cetak !"_s, false);
        co_return;
    }
    co_return;
}
