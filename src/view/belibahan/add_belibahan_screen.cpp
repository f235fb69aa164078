#include "view/belibahan/add_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "view/belibahan/pilih_pobahan.h"

QList<LineColumn> AddBelibahanCard::columns()
{
    return look::pricedItemColumns(QStringLiteral("Kode Bahan"), QStringLiteral("KD_BHN"),
                                   QStringLiteral("Nama Bahan"), QStringLiteral("NA_BHN"), false);
}

namespace {
FormLook belibahanForm(BelibahanController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Pembelian Bahan");
    k.editTitle = QStringLiteral("Edit Pembelian Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Pembelian Bahan...!!");

    k.fields = look::referenceHeader(
        c, QStringLiteral("No. PO"), QStringLiteral("NO_PO"), PartyKeys::supplier(),
        [c] { return new PilihPobahan(c->nopoController->text(), c); },
        [c](Row row) { return c->importDataFromPO(std::move(row)); });
    k.columns = AddBelibahanCard::columns();
    k.totals = look::quantityAndMoney();
    return k;
}
} // namespace

AddBelibahanScreen::AddBelibahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<BelibahanController>(), belibahanForm(ctrl<BelibahanController>()), isEdit,
                         std::move(data))
{
}
