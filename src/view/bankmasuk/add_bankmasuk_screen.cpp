#include "view/bankmasuk/add_bankmasuk_screen.h"
#include "controller/bankmasuk_controller.h"
#include "core/registry.h"

AddBankMasukScreen::AddBankMasukScreen(bool isEdit, Row data)
    : KasbankFormScreen(ctrl<BankmasukController>(), isEdit, std::move(data))
{
}
