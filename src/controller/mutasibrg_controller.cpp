#include "controller/mutasibrg_controller.h"
#include "controller/item_sources.h"
#include "model/data_brg.h"

MutasibrgController::MutasibrgController()
    : DocumentController(model, model_mutasibrg::kind(),
                         stockRules(QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"),
                                    [](const Row &row) { DataBrg::fromJson(row); }))
{
}

QCoro::Task<Rows> MutasibrgController::fetchItems(bool)
{
    return item_sources::goods();
}
