#include "view/pobahan/add_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/document_hooks.h"
#include "view/pobahan/pilih_supplier.h"

QList<LineColumn> AddPobahanCard::columns()
{
    return {numberColumn(),
            codeColumn(3),
            textColumn(QStringLiteral("Nama Bahan"), 4, QStringLiteral("Nama Bahan"), &DataBhn::na_bhn, true, true),
            textColumn(QStringLiteral("Satuan"), 1, QStringLiteral("Satuan"), &DataBhn::satuan, true, true),
            textColumn(QStringLiteral("Keterangan"), 3, QStringLiteral("Keterangan"), &DataBhn::ket, true, true),
            priceColumn(),
            qtyColumn(1),
            amountColumn()};
}

namespace {
FormKind pobahanForm()
{
    auto *c = ctrl<PobahanController>();
    using RO = FormField::ReadOnly;
    FormKind k;
    k.addTitle = QStringLiteral("Tambah Purchase Order Bahan");
    k.editTitle = QStringLiteral("Edit Purchase Order Bahan");
    k.titleSeparator = true;
    k.successMessage = QStringLiteral("Berhasil menyimpan Purchase Order Bahan...!!");

    FormField supplier = textField(QStringLiteral("Kode Supplier"), c->kodesController, RO::WhenEditing, 1);
    supplier.hint = QStringLiteral("Cari Supplier");
    supplier.icon = QStringLiteral("ic_search");
    supplier.onTap = [c](DocumentFormScreen *form) {
        const QString namas = c->kodesController->text().isEmpty() ? QString() : c->namasController->text();
        showAnimatedDialog(form, new PilihSupplier(namas, c));
    };
    FormField name = textField(QStringLiteral("Nama Supplier"), c->namasController, RO::Always, 2);
    name.icon = QStringLiteral("ic_user_warna");
    k.fields = {numberField(c, 0),
                dateField(c, 0),
                supplier,
                dueDateField(c, 1),
                name,
                textField(QStringLiteral("Alamat"), c->alamatController, RO::Always, 3),
                textField(QStringLiteral("Kota"), c->kotaController, RO::Always, 4),
                textField(QStringLiteral("Notes"), c->notesController, RO::Never, 5)};
    k.columns = AddPobahanCard::columns();
    fillFormHooks(k, c);
    k.init = [c](bool isEdit, const Row &row) {
        if (isEdit)
            startDetached(c->initData_editPobahan(row), "order form");
        else
            startDetached(c->initData_addPobahan(), "order form");
    };
    k.initAdd = [c] { startDetached(c->initData_addPobahan(), "order form"); };
    k.save = [c] { return c->savePobahan(); };
    k.edit = [c] { return c->editPobahan(); };
    k.materials = [c] { return c->bhnList; };
    k.addLine = [c](DataBhn line) { c->addKeranjang(std::move(line)); };
    return k;
}
}

AddPobahanScreen::AddPobahanScreen(bool isEdit, Row data) : DocumentFormScreen(pobahanForm(), isEdit, std::move(data)) {}
