#include "view/pakaibhn/pakaibhn_screen.h"
#include "controller/pakaibhn_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/mutasibhn_screen.h"
#include "view/pakaibhn/add_pakaibhn_screen.h"

RegisterLook PakaibhnCard::look()
{
    return stockLook(QStringLiteral("Pemakaian Bahan"), [](bool isEdit, const Row &row) -> Screen * {
        return new AddPakaibhnScreen(isEdit, row);
    });
}

PakaibhnScreen::PakaibhnScreen() : DocumentRegisterScreen(ctrl<PakaibhnController>(), PakaibhnCard::look()) {}
