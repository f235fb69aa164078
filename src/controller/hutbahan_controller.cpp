#include "controller/hutbahan_controller.h"
#include "model/data_beli.h"
#include "model/model_belibahan.h"

using namespace Qt::StringLiterals;

HutbahanController::HutbahanController()
    : DocumentController(
          model, model_hutbahan::kind(),
          settlementRules(u"NAMAS"_s, u"NO_BELI"_s, [](const Row &row) { DataBeli::fromJson(row); }))
{
}

QCoro::Task<Rows> HutbahanController::fetchItems(bool edit)
{
    return settleableDocuments(edit, &model_belibahan::cari_belibahan, &model_belibahan::cari_belibahan_hut);
}
