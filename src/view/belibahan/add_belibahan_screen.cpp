#include "view/belibahan/add_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/belibahan/pilih_pobahan.h"
#include "view/document/document_hooks.h"

#include <QPointer>

QList<LineColumn> AddBelibahanCard::columns()
{
    return {numberColumn(),
            codeColumn(3),
            textColumn(QStringLiteral("Nama Bahan"), 4, QString(), &DataBhn::na_bhn, false),
            textColumn(QStringLiteral("Satuan"), 1, QString(), &DataBhn::satuan, false),
            textColumn(QStringLiteral("Keterangan"), 3, QString(), &DataBhn::ket, false),
            priceColumn(),
            qtyColumn(1),
            amountColumn()};
}

namespace {
FormKind belibahanForm()
{
    auto *c = ctrl<BelibahanController>();
    using RO = FormField::ReadOnly;
    FormKind k;
    k.addTitle = QStringLiteral("Tambah Pembelian Bahan");
    k.editTitle = QStringLiteral("Edit Pembelian Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Pembelian Bahan...!!");

    FormField order = textField(QStringLiteral("No. PO"), c->nopoController, RO::WhenEditing, 1);
    order.hint = QStringLiteral("Cari Disini");
    order.icon = QStringLiteral("ic_search");
    order.onTap = [c](DocumentFormScreen *form) {
        showAnimatedDialog_withCallBack(
            form, new PilihPobahan(c->nopoController->text(), c),
            [c](const QVariant &row) { startDetached(c->importDataFromPO(row.toJsonObject()), "order import"); },
            false);
    };
    k.fields = {numberField(c, 0),
                dateField(c, 0),
                order,
                dueDateField(c, 1),
                textField(QStringLiteral("Kode Supplier"), c->kodesController, RO::WhenEditing, 2, 2),
                textField(QStringLiteral("Nama Supplier"), c->namasController, RO::Always, 2, 3),
                textField(QStringLiteral("Alamat"), c->alamatController, RO::Always, 3),
                textField(QStringLiteral("Kota"), c->kotaController, RO::Always, 4),
                textField(QStringLiteral("Notes"), c->notesController, RO::Never, 5)};
    k.columns = AddBelibahanCard::columns();
    fillFormHooks(k, c);
    k.init = [c](bool isEdit, const Row &row) {
        if (isEdit)
            startDetached(c->initData_editBelibahan(row), "purchase form");
        else
            startDetached(c->initData_addBelibahan(), "purchase form");
    };
    k.initAdd = [c] { startDetached(c->initData_addBelibahan(), "purchase form"); };
    k.save = [c] { return c->saveBelibahan(); };
    k.edit = [c] { return c->editBelibahan(); };
    return k;
}
}

AddBelibahanScreen::AddBelibahanScreen(bool isEdit, Row data)
    : DocumentFormScreen(belibahanForm(), isEdit, std::move(data))
{
}
