#include "controller/so_controller.h"
#include "controller/item_sources.h"
#include "model/data_brg.h"

DocumentRules SoController::soRules()
{
    DocumentRules r = salesRules();
    r.checkItem = [](const Row &row) { DataBrg::fromJson(row); };
    return r;
}

SoController::SoController() : SalesDocumentController(model, model_so::kind(), soRules()) {}

QCoro::Task<Rows> SoController::fetchItems(bool)
{
    return item_sources::goods();
}

QCoro::Task<Rows> SoController::selectData(QString cari)
{
    return replaceRows([this, cari = std::move(cari)] { return model.cari_so(cari); });
}
