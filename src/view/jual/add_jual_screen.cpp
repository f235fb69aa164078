#include "view/jual/add_jual_screen.h"
#include "controller/jual_controller.h"
#include "core/registry.h"
#include "view/jual/pilih_surat.h"

QList<LineColumn> AddJualCard::columns()
{
    // the sale's own headings, though its lines are goods
    return look::pricedItemColumns(QStringLiteral("Kode Bahan"), QStringLiteral("KD_BRG"),
                                   QStringLiteral("Nama Bahan"), QStringLiteral("NA_BRG"), false);
}

namespace {
FormLook jualForm(JualController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Penjualan");
    k.editTitle = QStringLiteral("Edit Penjualan");
    k.successMessage = QStringLiteral("Berhasil menyimpan transaksi penjualan...!!");
    k.fields = look::referenceHeader(
        c, QStringLiteral("No. SJ"), QStringLiteral("NO_SJ"), PartyKeys::customer(),
        [c] {
            // the note on the form shows chosen once a customer is on it
            const QString selected =
                c->kodecController->text().isEmpty() ? QString() : c->nosjController->text();
            return new PilihSurat(selected, c);
        },
        [c](Row row) { return c->importDataFromSJ(std::move(row)); });
    k.columns = AddJualCard::columns();
    k.totals = look::quantityAndMoney();
    return k;
}
} // namespace

AddJualScreen::AddJualScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<JualController>(), jualForm(ctrl<JualController>()), isEdit, std::move(data))
{
}
