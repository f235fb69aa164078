#include "view/terimabhn/add_terimabhn_screen.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "core/task_util.h"
#include "view/document/document_hooks.h"

QList<LineColumn> AddTerimabhnCard::columns()
{
    return {numberColumn(),
            codeColumn(3),
            textColumn(QStringLiteral("Nama Bahan"), 3, QStringLiteral("-"), &DataBhn::na_bhn, true, true),
            textColumn(QStringLiteral("Satuan"), 3, QStringLiteral("satuan"), &DataBhn::satuan, true),
            textColumn(QStringLiteral("Keterangan"), 3, QStringLiteral("keterangan"), &DataBhn::ket, true),
            qtyColumn(2)};
}

namespace {
FormKind terimabhnForm()
{
    auto *c = ctrl<TerimabhnController>();
    FormKind k;
    k.addTitle = QStringLiteral("Tambah Penerimaan Bahan");
    k.editTitle = QStringLiteral("Edit Penerimaan Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Penerimaan Bahan...!!");
    k.fields = {numberField(c, 0), dateField(c, 0),
                textField(QStringLiteral("Keterangan"), c->keteranganController, FormField::ReadOnly::Never, 1)};
    k.columns = AddTerimabhnCard::columns();
    k.qtyCaption = QStringLiteral("Total Qty : ");
    k.showsMoneyTotal = false;
    fillFormHooks(k, c);
    k.init = [c](bool isEdit, const Row &row) {
        if (isEdit)
            startDetached(c->initData_editTerimabhn(row), "receipt form");
        else
            startDetached(c->initData_addTerimabhn(), "receipt form");
    };
    k.initAdd = [c] { startDetached(c->initData_addTerimabhn(), "receipt form"); };
    k.save = [c] { return c->saveTerimabhn(); };
    k.edit = [c] { return c->editTerimabhn(); };
    k.materials = [c] { return c->bhnList; };
    k.addLine = [c](DataBhn line) { c->addKeranjang(std::move(line)); };
    k.suggestionStretch = {3, 4, 4};
    k.suggestionShowsUnit = true;
    return k;
}
}

AddTerimabhnScreen::AddTerimabhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(terimabhnForm(), isEdit, std::move(data))
{
}
