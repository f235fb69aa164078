#include "controller/terimabhn_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

TerimabhnController::TerimabhnController()
    : DocumentController(model, model_terimabhn::kind(),
                         stockRules(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"),
                                    [](const Row &row) { DataBhn::fromJson(row); }))
{
}

QCoro::Task<Rows> TerimabhnController::fetchItems(bool)
{
    return item_sources::materials();
}
