#include "controller/mutasibhn_controller.h"
#include "controller/item_sources.h"
#include "model/data_bhn.h"

DocumentRules stockRules(const QString &codeKey, const QString &nameKey,
                         std::function<void(const Row &)> checkItem)
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    r.output = itemOutput(codeKey, nameKey, QString(), false);
    r.checkItem = std::move(checkItem);
    return r;
}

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
