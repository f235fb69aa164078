#include "view/pakaibhn/pakaibhn_screen.h"
#include "controller/pakaibhn_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

PakaibhnScreen::PakaibhnScreen() : Screen(QStringLiteral("Pemakaian Bahan")) {}

void PakaibhnScreen::onStart()
{
    startDetached(ctrl<PakaibhnController>()->initData(), "PakaibhnScreen");
}
