#include "view/pobahan/data_pobahan_screen.h"
#include "controller/pobahan_controller.h"
#include "core/registry.h"
#include "view/pobahan/add_pobahan_screen.h"

RegisterLook PobahanCard::look()
{
    RegisterLook l = look::partyCard(QStringLiteral("Purchase Order Bahan"), QStringLiteral("NAMAS"),
                                     QStringLiteral("TOTAL"));
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddPobahanScreen(isEdit, row); };
    return l;
}

DataPobahanScreen::DataPobahanScreen()
    : DocumentRegisterScreen(ctrl<PobahanController>(), PobahanCard::look())
{
}
