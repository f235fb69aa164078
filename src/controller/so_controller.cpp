#include "controller/so_controller.h"
#include "controller/item_sources.h"
#include "model/data_brg.h"

using namespace Qt::StringLiterals;

DocumentRules salesRules()
{
    DocumentRules r;
    // the register's "Customer" is the customer's name; lines are read from the kind's own line table
    r.output = itemOutput(u"KD_BRG"_s, u"NA_BRG"_s, u"NAMAC"_s, true);
    return r;
}

namespace {
DocumentRules soRules()
{
    DocumentRules r = salesRules();
    r.checkItem = [](const Row &row) { DataBrg::fromJson(row); };
    return r;
}
} // namespace

SoController::SoController() : DocumentController(model, model_so::kind(), soRules()) {}

QCoro::Task<Rows> SoController::fetchItems(bool)
{
    return item_sources::goods();
}

QCoro::Task<Rows> SoController::selectData(QString cari)
{
    return replaceRows(model.cari_so(std::move(cari)));
}
