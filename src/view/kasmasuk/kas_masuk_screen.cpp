#include "view/kasmasuk/kas_masuk_screen.h"
#include "controller/kasmasuk_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

KasMasukScreen::KasMasukScreen() : Screen(QStringLiteral("Kas Masuk")) {}

void KasMasukScreen::onStart()
{
    startDetached(ctrl<KasmasukController>()->initData(), "KasMasukScreen");
}
