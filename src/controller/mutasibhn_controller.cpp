#include "controller/mutasibhn_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

MutasibhnController::MutasibhnController()
    : DocumentController(model, model_mutasibhn::kind(),
                         stockRules(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"),
                                    [](const Row &row) { DataBhn::fromJson(row); }))
{
}

QCoro::Task<Rows> MutasibhnController::fetchItems(bool)
{
    return item_sources::materials();
}
