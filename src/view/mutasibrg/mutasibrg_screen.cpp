#include "view/mutasibrg/mutasibrg_screen.h"
#include "controller/mutasibrg_controller.h"
#include "core/registry.h"
#include "view/mutasibhn/mutasibhn_screen.h"
#include "view/mutasibrg/add_mutasibrg_screen.h"

RegisterLook MutasibrgCard::look()
{
    return stockLook(QStringLiteral("Koreksi Stok Barang"), [](bool isEdit, const Row &row) -> Screen * {
        return new AddMutasibrgScreen(isEdit, row);
    });
}

MutasibrgScreen::MutasibrgScreen()
    : DocumentRegisterScreen(ctrl<MutasibrgController>(), MutasibrgCard::look())
{
}
