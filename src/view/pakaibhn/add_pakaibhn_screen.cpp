#include "view/pakaibhn/add_pakaibhn_screen.h"
#include "controller/pakaibhn_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"
#include "view/terimabhn/add_terimabhn_screen.h"

QList<LineColumn> AddPakaibhnCard::columns()
{
    // a use line is shaped as a receipt line: name, unit, note and quantity
    return AddTerimabhnCard::columns();
}

AddPakaibhnScreen::AddPakaibhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(
          ctrl<PakaibhnController>(),
          stockForm(ctrl<PakaibhnController>(), ctrl<PakaibhnController>()->notesController,
                    {.addTitle = QStringLiteral("Tambah Pemakaian Bahan"),
                     .editTitle = QStringLiteral("Edit Pemakaian Bahan"),
                     .successMessage = QStringLiteral("Berhasil menyimpan Pemakaian Bahan ...!!"),
                     .columns = AddPakaibhnCard::columns()}),
          isEdit, std::move(data))
{
}
