#include "view/bankkeluar/bankkeluar_screen.h"
#include "controller/bankkeluar_controller.h"
#include "core/registry.h"
#include "view/bankkeluar/add_bankkeluar_screen.h"
#include "view/kasbank/kasbank_card.h"

BankKeluarScreen::BankKeluarScreen()
    : DocumentRegisterScreen(ctrl<BankkeluarController>(),
                             OrderPenjualanCard::look(CashBook::get(CashBook::BankKeluar),
                                                      [](bool isEdit, const Row &row) -> Screen * {
                                                          return new AddBankKeluarScreen(isEdit, row);
                                                      }))
{
}
