#include "view/jual/data_jual_screen.h"
#include "controller/jual_controller.h"
#include "core/registry.h"
#include "view/jual/add_jual_screen.h"

RegisterLook JualCard::look()
{
    RegisterLook l = look::partyCard(QStringLiteral("Transaksi Penjualan"), QStringLiteral("NAMAC"),
                                     QStringLiteral("NETT"));
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddJualScreen(isEdit, row); };
    return l;
}

DataJualScreen::DataJualScreen() : DocumentRegisterScreen(ctrl<JualController>(), JualCard::look()) {}
