#include "controller/terimabhn_controller.h"

using namespace Qt::StringLiterals;

TerimabhnController::TerimabhnController()
    : DocumentController(model), keteranganController(new TextField(this))
{
}

QCoro::Task<Rows> TerimabhnController::fetchList()
{
    return model.select_terimabhn(searchController->text(), tglawal, tglakhir);
}

QCoro::Task<void> TerimabhnController::deleteRequest(QString no_bukti)
{
    return model.delete_terimabhn(std::move(no_bukti));
}

void TerimabhnController::clearHeader()
{
    keteranganController->clear();
}

void TerimabhnController::fillHeader(const Row &row)
{
    keteranganController->setText(rowText(row, u"NOTES"_s));
}

void TerimabhnController::addHeaderValues(DocumentValues &header) const
{
    header.insert(u"NOTES"_s, keteranganController->text());
}

bool TerimabhnController::mayDelete(const QString &no_bukti)
{
    if (!requireManager())
        return false;
    // a posted receipt has been delivered and stays
    for (const Row &r : rows()) {
        if (rowText(r, u"NO_BUKTI"_s) == no_bukti && isFlagOne(r.value(u"POSTED"_s)))
            return false;
    }
    return true;
}
