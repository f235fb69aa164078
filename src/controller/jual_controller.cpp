#include "controller/jual_controller.h"
#include "model/model_surat.h"

using namespace Qt::StringLiterals;

JualController::JualController() : SalesDocumentController(model, model_jual::kind(), salesRules()) {}

QCoro::Task<Rows> JualController::selectData(QString cari)
{
    return replaceRows(model.cari_jual(std::move(cari)));
}

QCoro::Task<void> JualController::importDataFromSJ(Row row)
{
    // the sale keeps its own date and due date: the fields show what is saved
    model_surat notes;
    QCoro::Task<Rows> lines =
        notes.select_surat_detail(rowText(row, u"NO_BUKTI"_s), model_surat::kind().detailTable);
    QList<std::pair<QString, QString>> fields{
        {u"NO_SJ"_s, u"NO_BUKTI"_s}, {u"KODEC"_s, u"KODEC"_s}, {u"NAMAC"_s, u"NAMAC"_s}};
    co_await importFrom(std::move(row), std::move(fields), std::move(lines));
}
