#include "controller/pobahan_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

namespace {
DocumentRules pobahanRules()
{
    DocumentRules r;
    r.output = itemOutput(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"), QStringLiteral("NAMAS"), true);
    r.checkItem = [](const Row &row) { DataBhn::fromJson(row); };
    return r;
}
} // namespace

PobahanController::PobahanController() : DocumentController(model, model_pobahan::kind(), pobahanRules()) {}

QCoro::Task<Rows> PobahanController::fetchItems(bool)
{
    return item_sources::materials();
}

QCoro::Task<void> PobahanController::selectData(QString cari)
{
    model_pobahan search;
    std::function<QCoro::Task<Rows>()> request = [&search, cari] { return search.cari_po_bahan(cari); };
    co_await replaceRows(std::move(request));
    co_await baca_periodePrefs();
}
