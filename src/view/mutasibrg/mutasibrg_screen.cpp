#include "view/mutasibrg/mutasibrg_screen.h"
#include "controller/mutasibrg_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

MutasibrgScreen::MutasibrgScreen() : Screen(QStringLiteral("Koreksi Stok Barang")) {}

void MutasibrgScreen::onStart()
{
    startDetached(ctrl<MutasibrgController>()->initData(), "MutasibrgScreen");
}
