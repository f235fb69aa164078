#include "view/belibahan/data_belibahan_screen.h"
#include "controller/belibahan_controller.h"
#include "core/registry.h"
#include "view/belibahan/add_belibahan_screen.h"

RegisterLook BelibahanCard::look()
{
    RegisterLook l =
        look::partyCard(QStringLiteral("Pembelian Bahan"), QStringLiteral("NAMAS"), QStringLiteral("NETT"));
    l.lightAppBar = true;
    l.form = [](bool isEdit, const Row &row) -> Screen * { return new AddBelibahanScreen(isEdit, row); };
    return l;
}

DataBelibahanScreen::DataBelibahanScreen()
    : DocumentRegisterScreen(ctrl<BelibahanController>(), BelibahanCard::look())
{
}
