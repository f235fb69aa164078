#include "view/kaskeluar/kaskeluar_screen.h"
#include "controller/kaskeluar_controller.h"
#include "core/registry.h"
#include "view/kasbank/kasbank_card.h"
#include "view/kaskeluar/add_kaskeluar_screen.h"

KasKeluarScreen::KasKeluarScreen()
    : DocumentRegisterScreen(ctrl<KaskeluarController>(),
                             OrderPenjualanCard::look(CashBook::get(CashBook::KasKeluar),
                                                      [](bool isEdit, const Row &row) -> Screen * {
                                                          return new AddKasKeluarScreen(isEdit, row);
                                                      }))
{
}
