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

namespace {
FormLook pakaibhnForm(PakaibhnController *c)
{
    FormLook k = stockForm(c, c->notesController, QStringLiteral("KD_BHN"), QStringLiteral("NA_BHN"));
    k.addTitle = QStringLiteral("Tambah Pemakaian Bahan");
    k.editTitle = QStringLiteral("Edit Pemakaian Bahan");
    k.successMessage = QStringLiteral("Berhasil menyimpan Pemakaian Bahan ...!!");
    k.columns = AddPakaibhnCard::columns();
    return k;
}
} // namespace

AddPakaibhnScreen::AddPakaibhnScreen(bool isEdit, Row data)
    : DocumentFormScreen(ctrl<PakaibhnController>(), pakaibhnForm(ctrl<PakaibhnController>()), isEdit,
                         std::move(data))
{
}
