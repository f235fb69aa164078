#include "view/kaskeluar/add_kaskeluar_screen.h"
#include "controller/kaskeluar_controller.h"
#include "core/registry.h"

AddKasKeluarScreen::AddKasKeluarScreen(bool isEdit, Row data)
    : KasbankFormScreen(ctrl<KaskeluarController>(), isEdit, std::move(data))
{
}
