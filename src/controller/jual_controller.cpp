#include "controller/jual_controller.h"
#include "model/model_surat.h"

using namespace Qt::StringLiterals;

JualController::JualController() : SalesDocumentController(model, model_jual::kind(), salesRules()) {}

QCoro::Task<Rows> JualController::selectData(QString cari)
{
    return replaceRows([this, cari = std::move(cari)] { return model.cari_jual(cari); });
}

QCoro::Task<void> JualController::importDataFromSJ(Row row)
{
    // the document keeps its own date and due date: the fields show what is saved
    model_surat notes;
    const QStringList copied{u"KODEC"_s, u"NAMAC"_s};
    co_await importDocument(std::move(row), notes, u"NO_SJ"_s, copied);
}
