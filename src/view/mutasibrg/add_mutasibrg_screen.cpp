#include "view/mutasibrg/add_mutasibrg_screen.h"
#include "controller/mutasibrg_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"

QList<LineColumn> AddMutasibrgCard::columns()
{
    return AddMutasibhnCard::columns(QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"));
}

namespace {
FormLook mutasibrgForm(MutasibrgController *c)
{
    FormLook k = stockForm(c, c->notesController, QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"));
    k.addTitle = QStringLiteral("Tambah Koreksi Stok Barang");
    k.editTitle = QStringLiteral("Edit Koreksi Stok Barang");
    k.successMessage = QStringLiteral("Berhasil menyimpan Mutasi Bahan ...!!");
    k.columns = AddMutasibrgCard::columns();
    return k;
}
} // namespace

AddMutasibrgScreen::AddMutasibrgScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<MutasibrgController>(), mutasibrgForm(ctrl<MutasibrgController>()), isEdit,
                         std::move(data))
{
}
