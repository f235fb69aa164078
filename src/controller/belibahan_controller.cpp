#include "controller/belibahan_controller.h"
#include "model/model_pobahan.h"

using namespace Qt::StringLiterals;

BelibahanController::BelibahanController()
    : SupplierDocumentController(model), nopoController(new TextField(this))
{
}

QCoro::Task<Rows> BelibahanController::fetchList()
{
    return model.select_beli_bahan(searchController->text(), tglawal, tglakhir);
}

QCoro::Task<Rows> BelibahanController::selectData(QString cari)
{
    return replaceRows(model.cari_belibahan(std::move(cari)));
}

QCoro::Task<void> BelibahanController::deleteRequest(QString no_bukti)
{
    return model.delete_beli_bahan(std::move(no_bukti));
}

void BelibahanController::clearHeader()
{
    SupplierDocumentController::clearHeader();
    nopoController->clear();
}

void BelibahanController::fillHeader(const Row &row)
{
    SupplierDocumentController::fillHeader(row);
    nopoController->setText(rowText(row, u"NO_PO"_s));
}

void BelibahanController::addHeaderValues(DocumentValues &header) const
{
    SupplierDocumentController::addHeaderValues(header);
    header.insert(u"NO_PO"_s, nopoController->text());
}

QCoro::Task<void> BelibahanController::importDataFromPO(Row row)
{
    // the same form: a number still being proposed for it stays wanted
    const int generation = m_formGeneration;
    const int request = m_linesRequest + 1;
    nopoController->setText(rowText(row, u"NO_BUKTI"_s));
    kodesController->setText(rowText(row, u"KODES"_s));
    namasController->setText(rowText(row, u"NAMAS"_s));
    // the purchase keeps its own date and due date: the fields show what is saved
    model_pobahan orders;
    const QString number = rowText(row, u"NO_BUKTI"_s);
    const QString table = model_pobahan::kind().detailTable;
    co_await loadLines(orders.select_po_bahan_detail(number, table), true, false);
    // a failed import leaves an empty cart, which the save refuses anyway
    if (generation == m_formGeneration && request == m_linesRequest)
        m_loaded = true;
}
