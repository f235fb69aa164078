#include "view/terimabhn/terimabhn_screen.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "view/terimabhn/add_terimabhn_screen.h"

RegisterLook TerimabhnCard::look()
{
    RegisterLook l;
    l.title = QStringLiteral("Penerimaan Bahan");
    l.middleCaption = QStringLiteral("Keterangan/Notes");
    l.middleKey = QStringLiteral("NOTES");
    l.amountPrefix = QStringLiteral("Total QTY: ");
    l.amount = [](const Row &r) { return rowText(r, QStringLiteral("TOTAL_QTY")); };
    l.stretch = {3, 3, 2};
    l.deleteIconOnly = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddTerimabhnScreen(isEdit, row); };
    return l;
}

TerimabhnScreen::TerimabhnScreen()
    : DocumentRegisterScreen(ctrl<TerimabhnController>(), TerimabhnCard::look())
{
}
