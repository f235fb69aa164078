#include "view/kasmasuk/add_kasmasuk_screen.h"
#include "controller/kasmasuk_controller.h"
#include "core/registry.h"

AddKasMasukScreen::AddKasMasukScreen(bool isEdit, Row data)
    : KasbankFormScreen(ctrl<KasmasukController>(), isEdit, std::move(data))
{
}
