#include "view/terimabhn/terimabhn_screen.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

TerimabhnScreen::TerimabhnScreen() : Screen(QStringLiteral("Penerimaan Bahan")) {}

void TerimabhnScreen::onStart()
{
    startDetached(ctrl<TerimabhnController>()->initData(), "TerimabhnScreen");
}
