#include "view/hutbahan/data_hutbahan_screen.h"
#include "controller/hutbahan_controller.h"
#include "core/registry.h"
#include "view/hutbahan/add_hutbahan_screen.h"

RegisterLook HutbahanCard::look()
{
    RegisterLook l = look::partyCard(QStringLiteral("Pembayaran Hutang Bahan"), QStringLiteral("NAMAS"),
                                     QStringLiteral("TOTAL"));
    l.deleteIconOnly = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddHutbahanScreen(isEdit, row); };
    return l;
}

DataHutbahanScreen::DataHutbahanScreen()
    : DocumentRegisterScreen(ctrl<HutbahanController>(), HutbahanCard::look())
{
}
