#include "view/mutasibhn/mutasibhn_screen.h"
#include "controller/mutasibhn_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

MutasibhnScreen::MutasibhnScreen() : Screen(QStringLiteral("Koreksi Stok Bahan")) {}

void MutasibhnScreen::onStart()
{
    startDetached(ctrl<MutasibhnController>()->initData(), "MutasibhnScreen");
}
