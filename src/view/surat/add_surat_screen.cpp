#include "view/surat/add_surat_screen.h"
#include "controller/surat_controller.h"
#include "core/registry.h"
#include "view/surat/pilih_so.h"

QList<LineColumn> AddSuratCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Barang"), 3, QStringLiteral("KD_BRG"), Show::Text, false),
        column(QStringLiteral("Nama Barang"), 4, QStringLiteral("NA_BRG"), Show::Text, false),
        column(QStringLiteral("Satuan"), 2, QStringLiteral("SATUAN"), Show::Text, false),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, false),
        column(QStringLiteral("Qty"), 2, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty"))};
}

namespace {
FormLook suratForm(SuratController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Surat Jalan");
    k.editTitle = QStringLiteral("Edit Surat Jalan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Surat Jalan ...!!");
    k.fields = look::referenceHeader(
        c, QStringLiteral("No. SO"), QStringLiteral("NO_SO"), PartyKeys::customer(),
        [c] {
            // the order on the form shows chosen once a customer is on it
            const QString selected =
                c->kodecController->text().isEmpty() ? QString() : c->nosoController->text();
            return new PilihSo(selected, c);
        },
        [c](Row row) { return c->importDataFromSO(std::move(row)); });
    k.columns = AddSuratCard::columns();
    k.totals = {{QStringLiteral("Qty : "), QStringLiteral("sumQty"), Show::Quantity}};
    return k;
}
} // namespace

AddSuratScreen::AddSuratScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<SuratController>(), suratForm(ctrl<SuratController>()), isEdit, std::move(data))
{
}
