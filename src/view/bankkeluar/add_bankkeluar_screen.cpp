#include "view/bankkeluar/add_bankkeluar_screen.h"
#include "controller/bankkeluar_controller.h"
#include "core/registry.h"

AddBankKeluarScreen::AddBankKeluarScreen(bool isEdit, Row data)
    : KasbankFormScreen(ctrl<BankkeluarController>(), isEdit, std::move(data))
{
}
