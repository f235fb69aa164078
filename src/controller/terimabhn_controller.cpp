#include "controller/terimabhn_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

namespace {
DocumentRules terimabhnRules()
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    // a receipt has no supplier and no money
    r.output = itemOutput(QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"), QString(), false);
    r.checkItem = [](const Row &row) { DataBhn::fromJson(row); };
    return r;
}
} // namespace

TerimabhnController::TerimabhnController()
    : DocumentController(model, model_terimabhn::kind(), terimabhnRules())
{
}

QCoro::Task<Rows> TerimabhnController::fetchItems(bool)
{
    return item_sources::materials();
}
