#include "controller/piu_controller.h"
#include "model/data_jual.h"
#include "model/model_jual.h"

using namespace Qt::StringLiterals;

PiuController::PiuController()
    : DocumentController(
          model, model_piu::kind(),
          settlementRules(u"NAMAC"_s, u"NO_JUAL"_s, [](const Row &row) { DataJual::fromJson(row); }))
{
}

QCoro::Task<Rows> PiuController::fetchItems(bool edit)
{
    return settleableDocuments(edit, &model_jual::cari_jual, &model_jual::cari_jual_piu);
}
