#include "view/kaskeluar/kas_keluar_screen.h"
#include "controller/kaskeluar_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

KasKeluarScreen::KasKeluarScreen() : Screen(QStringLiteral("Kas Keluar")) {}

void KasKeluarScreen::onStart()
{
    startDetached(ctrl<KaskeluarController>()->initData(), "KasKeluarScreen");
}
