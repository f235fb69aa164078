#include "view/mutasibhn/mutasibhn_screen.h"
#include "controller/mutasibhn_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"
#include "view/terimabhn/terimabhn_screen.h"

RegisterLook stockLook(const QString &title, std::function<Screen *(bool isEdit, const Row &row)> form)
{
    // a stock document's card is a receipt's: its note, its quantity, the delivered mark
    RegisterLook l = TerimabhnCard::look();
    l.title = title;
    l.form = std::move(form);
    return l;
}

RegisterLook MutasibhnCard::look()
{
    return stockLook(QStringLiteral("Koreksi Stok Bahan"), [](bool isEdit, const Row &row) -> Screen * {
        return new AddMutasibhnScreen(isEdit, row);
    });
}

MutasibhnScreen::MutasibhnScreen()
    : DocumentRegisterScreen(ctrl<MutasibhnController>(), MutasibhnCard::look())
{
}
