#include "view/pobahan/add_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "view/pobahan/pilih_supplier.h"

QList<LineColumn> AddPobahanCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Bahan"), 3, QStringLiteral("KD_BHN"), Show::Text, false),
        column(QStringLiteral("Nama Bahan"), 4, QStringLiteral("NA_BHN"), Show::Text, true,
               QStringLiteral("Nama Bahan")),
        column(QStringLiteral("Satuan"), 1, QStringLiteral("SATUAN"), Show::Text, true,
               QStringLiteral("Satuan")),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, true,
               QStringLiteral("Keterangan")),
        column(QStringLiteral("Harga"), 2, QStringLiteral("HARGA"), Show::Money, true,
               QStringLiteral("Rp 0")),
        column(QStringLiteral("Qty"), 1, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty")),
        column(QStringLiteral("Total"), 3, QStringLiteral("TOTAL"), Show::Money, false)};
}

namespace {
FormLook pobahanForm(PobahanController *c)
{
    using RO = FormField::ReadOnly;
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Purchase Order Bahan");
    k.editTitle = QStringLiteral("Edit Purchase Order Bahan");
    k.titleSeparator = true;
    k.successMessage = QStringLiteral("Berhasil menyimpan Purchase Order Bahan...!!");

    FormField supplier = look::text(QStringLiteral("Kode Supplier"), c->kodesController, RO::WhenEditing, 1);
    supplier.hint = QStringLiteral("Cari Supplier");
    supplier.icon = QStringLiteral("ic_search");
    supplier.onTap = [c](DocumentFormScreen *form) {
        const QString namas = c->kodesController->text().isEmpty() ? QString() : c->namasController->text();
        showAnimatedDialog(form, new PilihSupplier(namas, c));
    };
    FormField name = look::text(QStringLiteral("Nama Supplier"), c->namasController, RO::Always, 2);
    name.icon = QStringLiteral("ic_user_warna");
    k.fields = {look::number(c, 0),
                look::date(c, 0),
                supplier,
                look::dueDate(c, 1),
                name,
                look::text(QStringLiteral("Alamat"), c->alamatController, RO::Always, 3),
                look::text(QStringLiteral("Kota"), c->kotaController, RO::Always, 4),
                look::text(QStringLiteral("Notes"), c->notesController, RO::Never, 5)};
    k.columns = AddPobahanCard::columns();
    k.totals = {{QStringLiteral("Qty : "), QStringLiteral("sumQty"), Show::Quantity},
                {QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money}};
    k.hasSearch = true;
    k.search = look::materials();
    return k;
}
} // namespace

AddPobahanScreen::AddPobahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<PobahanController>(), pobahanForm(ctrl<PobahanController>()), isEdit,
                         std::move(data))
{
}
