#include "view/mutasibrg/add_mutasibrg_screen.h"
#include "controller/mutasibrg_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"

QList<LineColumn> AddMutasibrgCard::columns()
{
    return AddMutasibhnCard::columns(QStringLiteral("KD_BRG"), QStringLiteral("NA_BRG"));
}

// the goods form keeps the material headings and message
AddMutasibrgScreen::AddMutasibrgScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<MutasibrgController>(),
                         stockForm(ctrl<MutasibrgController>(), ctrl<MutasibrgController>()->notesController,
                                   {.addTitle = QStringLiteral("Tambah Koreksi Stok Barang"),
                                    .editTitle = QStringLiteral("Edit Koreksi Stok Barang"),
                                    .successMessage = QStringLiteral("Berhasil menyimpan Mutasi Bahan ...!!"),
                                    .columns = AddMutasibrgCard::columns(),
                                    .codeKey = QStringLiteral("KD_BRG"),
                                    .nameKey = QStringLiteral("NA_BRG")}),
                         isEdit, std::move(data))
{
}
