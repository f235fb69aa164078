#include "view/bankmasuk/bankmasuk_screen.h"
#include "controller/bankmasuk_controller.h"
#include "core/registry.h"
#include "view/bankmasuk/add_bankmasuk_screen.h"
#include "view/kasbank/kasbank_card.h"

BankMasukScreen::BankMasukScreen()
    : DocumentRegisterScreen(ctrl<BankmasukController>(),
                             OrderPenjualanCard::look(CashBook::get(CashBook::BankMasuk),
                                                      [](bool isEdit, const Row &row) -> Screen * {
                                                          return new AddBankMasukScreen(isEdit, row);
                                                      }))
{
}
