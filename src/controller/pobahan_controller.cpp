#include "controller/pobahan_controller.h"
#include "core/prefs.h"

PobahanController::PobahanController() : SupplierDocumentController(model) {}

QCoro::Task<Rows> PobahanController::fetchList()
{
    // the register's period key follows the period setting
    return model.select_po_bahan(searchController->text(), tglawal, tglakhir, prefs::periode());
}

QCoro::Task<void> PobahanController::selectData(QString cari)
{
    model_pobahan search;
    co_await replaceRows(search.cari_po_bahan(std::move(cari)));
    co_await baca_periodePrefs();
}

QCoro::Task<void> PobahanController::deleteRequest(QString no_bukti)
{
    return model.delete_po_bahan(std::move(no_bukti));
}
