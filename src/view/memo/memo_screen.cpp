#include "view/memo/memo_screen.h"
#include "controller/memo_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

MemoScreen::MemoScreen() : Screen(QStringLiteral("Memorial")) {}

void MemoScreen::onStart()
{
    startDetached(ctrl<MemoController>()->initData(), "MemoScreen");
}
