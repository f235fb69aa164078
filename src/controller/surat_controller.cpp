#include "controller/surat_controller.h"
#include "model/model_so.h"

using namespace Qt::StringLiterals;

SuratController::SuratController() : SalesDocumentController(model, model_surat::kind(), salesRules()) {}

QCoro::Task<Rows> SuratController::selectData(QString cari)
{
    return replaceRows([this, cari = std::move(cari)] { return model.cari_surat(cari); });
}

QCoro::Task<void> SuratController::importDataFromSO(Row row)
{
    // the document keeps its own date and due date: the fields show what is saved
    model_so orders;
    const QStringList copied{u"KODEC"_s, u"NAMAC"_s};
    co_await importDocument(std::move(row), orders, u"NO_SO"_s, copied);
}
