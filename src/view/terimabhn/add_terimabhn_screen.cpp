#include "view/terimabhn/add_terimabhn_screen.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"

QList<LineColumn> AddTerimabhnCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Bahan"), 3, QStringLiteral("KD_BHN"), Show::Text, false),
        column(QStringLiteral("Nama Bahan"), 3, QStringLiteral("NA_BHN"), Show::Text, true,
               QStringLiteral("-")),
        column(QStringLiteral("Satuan"), 3, QStringLiteral("SATUAN"), Show::Text, true,
               QStringLiteral("satuan")),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, true,
               QStringLiteral("keterangan")),
        column(QStringLiteral("Qty"), 2, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty"))};
}

namespace {
FormLook terimabhnForm(TerimabhnController *c)
{
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Penerimaan Bahan");
    k.editTitle = QStringLiteral("Edit Penerimaan Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Penerimaan Bahan...!!");
    k.fields = {
        look::number(c, 0), look::date(c, 0),
        look::text(QStringLiteral("Keterangan"), c->keteranganController, FormField::ReadOnly::Never, 1)};
    k.columns = AddTerimabhnCard::columns();
    k.totals = {{QStringLiteral("Total Qty : "), QStringLiteral("sumQty"), Show::Quantity}};
    k.hasSearch = true;
    k.search = look::materials(true);
    k.search.stretch = {3, 4, 4};
    return k;
}
} // namespace

AddTerimabhnScreen::AddTerimabhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<TerimabhnController>(), terimabhnForm(ctrl<TerimabhnController>()), isEdit,
                         std::move(data))
{
}
