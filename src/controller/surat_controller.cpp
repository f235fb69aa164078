#include "controller/surat_controller.h"
#include "model/model_so.h"

using namespace Qt::StringLiterals;

SuratController::SuratController() : SalesDocumentController(model, model_surat::kind(), salesRules()) {}

QCoro::Task<Rows> SuratController::selectData(QString cari)
{
    return replaceRows(model.cari_surat(std::move(cari)));
}

QCoro::Task<void> SuratController::importDataFromSO(Row row)
{
    // the note keeps its own date and due date: the fields show what is saved
    model_so orders;
    QCoro::Task<Rows> lines =
        orders.select_so_detail(rowText(row, u"NO_BUKTI"_s), model_so::kind().detailTable);
    QList<std::pair<QString, QString>> fields{
        {u"NO_SO"_s, u"NO_BUKTI"_s}, {u"KODEC"_s, u"KODEC"_s}, {u"NAMAC"_s, u"NAMAC"_s}};
    co_await importFrom(std::move(row), std::move(fields), std::move(lines));
}
