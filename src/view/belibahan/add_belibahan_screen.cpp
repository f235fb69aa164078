#include "view/belibahan/add_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/belibahan/pilih_pobahan.h"

QList<LineColumn> AddBelibahanCard::columns()
{
    using look::column;
    return {
        look::lineNumber(),
        column(QStringLiteral("Kode Bahan"), 3, QStringLiteral("KD_BHN"), Show::Text, false),
        column(QStringLiteral("Nama Bahan"), 4, QStringLiteral("NA_BHN"), Show::Text, false),
        column(QStringLiteral("Satuan"), 1, QStringLiteral("SATUAN"), Show::Text, false),
        column(QStringLiteral("Keterangan"), 3, QStringLiteral("KET"), Show::Text, false),
        column(QStringLiteral("Harga"), 2, QStringLiteral("HARGA"), Show::Money, true,
               QStringLiteral("Rp 0")),
        column(QStringLiteral("Qty"), 1, QStringLiteral("QTY"), Show::Quantity, true, QStringLiteral("Qty")),
        column(QStringLiteral("Total"), 3, QStringLiteral("TOTAL"), Show::Money, false)};
}

namespace {
FormLook belibahanForm(BelibahanController *c)
{
    using RO = FormField::ReadOnly;
    FormLook k;
    k.addTitle = QStringLiteral("Tambah Pembelian Bahan");
    k.editTitle = QStringLiteral("Edit Pembelian Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Pembelian Bahan...!!");

    FormField order = look::text(QStringLiteral("No. PO"), c->nopoController, RO::WhenEditing, 1);
    order.hint = QStringLiteral("Cari Disini");
    order.icon = QStringLiteral("ic_search");
    order.onTap = [c](DocumentFormScreen *form) {
        showAnimatedDialog_withCallBack(
            form, new PilihPobahan(c->nopoController->text(), c),
            [c](const QVariant &row) {
                startDetached(c->importDataFromPO(row.toJsonObject()), "order import");
            },
            false);
    };
    k.fields = {look::number(c, 0),
                look::date(c, 0),
                order,
                look::dueDate(c, 1),
                look::text(QStringLiteral("Kode Supplier"), c->kodesController, RO::WhenEditing, 2, 2),
                look::text(QStringLiteral("Nama Supplier"), c->namasController, RO::Always, 2, 3),
                look::text(QStringLiteral("Alamat"), c->alamatController, RO::Always, 3),
                look::text(QStringLiteral("Kota"), c->kotaController, RO::Always, 4),
                look::text(QStringLiteral("Notes"), c->notesController, RO::Never, 5)};
    k.columns = AddBelibahanCard::columns();
    k.totals = {{QStringLiteral("Qty : "), QStringLiteral("sumQty"), Show::Quantity},
                {QStringLiteral("Total : "), QStringLiteral("sumTotal"), Show::Money}};
    return k;
}
} // namespace

AddBelibahanScreen::AddBelibahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<BelibahanController>(), belibahanForm(ctrl<BelibahanController>()), isEdit,
                         std::move(data))
{
}
