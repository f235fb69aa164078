#include "controller/pakaibhn_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

PakaibhnController::PakaibhnController()
    : DocumentController(model, model_pakaibhn::kind(),
                         stockRules(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"),
                                    [](const Row &row) { DataBhn::fromJson(row); }))
{
}

QCoro::Task<Rows> PakaibhnController::fetchItems(bool)
{
    return item_sources::materials();
}
