#include "controller/belibahan_controller.h"
#include "model/model_pobahan.h"

using namespace Qt::StringLiterals;

namespace {
DocumentRules belibahanRules()
{
    DocumentRules r;
    r.output = itemOutput(u"KD_BHN"_s, u"NA_BHN"_s, u"NAMAS"_s, true);
    return r;
}
} // namespace

BelibahanController::BelibahanController()
    : DocumentController(model, model_belibahan::kind(), belibahanRules())
{
}

QCoro::Task<Rows> BelibahanController::selectData(QString cari)
{
    return replaceRows([this, cari = std::move(cari)] { return model.cari_belibahan(cari); });
}

QCoro::Task<void> BelibahanController::importDataFromPO(Row row)
{
    // the document keeps its own date and due date: the fields show what is saved
    model_pobahan orders;
    const QStringList copied{u"KODES"_s, u"NAMAS"_s};
    co_await importDocument(std::move(row), orders, u"NO_PO"_s, copied);
}
