#include "view/piu/data_piu_screen.h"
#include "controller/piu_controller.h"
#include "core/registry.h"
#include "view/piu/add_piu_screen.h"

RegisterLook PiuCard::look()
{
    RegisterLook l = look::partyCard(QStringLiteral("Pembayaran Piutang"), QStringLiteral("NAMAC"),
                                     QStringLiteral("TOTAL"));
    l.deleteIconOnly = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddPiuScreen(isEdit, row); };
    return l;
}

DataPiuScreen::DataPiuScreen() : DocumentRegisterScreen(ctrl<PiuController>(), PiuCard::look()) {}
