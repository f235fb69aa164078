#include "view/hutbahan/add_hutbahan_screen.h"
#include "controller/hutbahan_controller.h"
#include "core/registry.h"
#include "view/pobahan/pilih_supplier.h"

QList<LineColumn> AddHutbahanCard::columns()
{
    using look::column;
    return {look::lineNumber(),
            column(QStringLiteral("No Beli"), 3, QStringLiteral("NO_BELI"), Show::Text, false),
            column(QStringLiteral("Notes"), 3, QStringLiteral("NOTES"), Show::Text, true,
                   QStringLiteral("Keterangan")),
            column(QStringLiteral("Total"), 3, QStringLiteral("TOTAL"), Show::Money, true,
                   QStringLiteral("Total")),
            column(QStringLiteral("Bayar"), 3, QStringLiteral("BAYAR"), Show::Money, true,
                   QStringLiteral("Bayar"))};
}

namespace {
// the purchases by number, ordered by the text of their totals, as amounts
ItemSearch purchases()
{
    ItemSearch s;
    s.codeKey = QStringLiteral("NO_BUKTI");
    s.nameKey = QStringLiteral("TOTAL");
    s.shown = {QStringLiteral("NO_BUKTI"), QStringLiteral("NOTES"), QStringLiteral("TOTAL"),
               QStringLiteral("BAYAR")};
    s.stretch = {1, 1, 1, 1};
    s.decimalKeys = {QStringLiteral("TOTAL"), QStringLiteral("BAYAR")};
    return s;
}

FormLook hutbahanForm(HutbahanController *c)
{
    using RO = FormField::ReadOnly;
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Pembayaran Hutang Bahan");
    k.editTitle = QStringLiteral("Edit Pembayaran Hutang Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Pembayaran Hutang Bahan...!!");

    FormField supplier = look::text(QStringLiteral("Kode Supplier"), c->kodesController, RO::WhenEditing, 0);
    supplier.hint = QStringLiteral("Cari Supplier");
    supplier.icon = QStringLiteral("ic_search");
    supplier.onTap = [c](DocumentFormScreen *form) {
        const QString namas = c->kodesController->text().isEmpty() ? QString() : c->namasController->text();
        showAnimatedDialog(form, new PilihSupplier(namas, c, {QStringLiteral("Nama"), {1, 3, 5, 2, 6}}));
    };
    k.fields = {look::number(c, 0),
                look::date(c, 0),
                supplier,
                look::blank(0),
                look::text(QStringLiteral("Nama Supplier"), c->namasController, RO::Always, 1),
                look::text(QStringLiteral("Alamat"), c->alamatController, RO::Always, 1),
                look::text(QStringLiteral("Kota"), c->kotaController, RO::Always, 1),
                look::blank(1),
                look::text(QStringLiteral("Notes"), c->notesController, RO::Always, 2),
                look::blank(2),
                look::blank(2),
                look::blank(2)};
    k.columns = AddHutbahanCard::columns();
    k.totals = {{QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money},
                {QStringLiteral("Bayar : "), QStringLiteral("sumBayar"), Show::Money}};
    k.hasSearch = true;
    k.search = purchases();
    return k;
}
} // namespace

AddHutbahanScreen::AddHutbahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<HutbahanController>(), hutbahanForm(ctrl<HutbahanController>()), isEdit,
                         std::move(data))
{
}
