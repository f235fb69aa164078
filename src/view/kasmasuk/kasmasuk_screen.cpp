#include "view/kasmasuk/kasmasuk_screen.h"
#include "controller/kasmasuk_controller.h"
#include "core/registry.h"
#include "view/kasbank/kasbank_card.h"
#include "view/kasmasuk/add_kasmasuk_screen.h"

KasMasukScreen::KasMasukScreen()
    : DocumentRegisterScreen(ctrl<KasmasukController>(),
                             OrderPenjualanCard::look(CashBook::get(CashBook::KasMasuk),
                                                      [](bool isEdit, const Row &row) -> Screen * {
                                                          return new AddKasMasukScreen(isEdit, row);
                                                      }))
{
}
