#include "view/so/data_so_screen.h"
#include "controller/so_controller.h"
#include "core/registry.h"
#include "view/so/add_so_screen.h"

RegisterLook SoCard::look()
{
    RegisterLook l =
        look::partyCard(QStringLiteral("Sales Order"), QStringLiteral("NAMAC"), QStringLiteral("TOTAL"));
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddSoScreen(isEdit, row); };
    return l;
}

DataSoScreen::DataSoScreen() : DocumentRegisterScreen(ctrl<SoController>(), SoCard::look()) {}
