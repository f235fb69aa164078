#include "view/laporan/lap_memo_screen.h"
#include "controller/laporan_memo_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

LapMemoScreen::LapMemoScreen() : Screen(QStringLiteral("Laporan Memorial")) {}

void LapMemoScreen::onStart()
{
    startDetached(ctrl<LapMemoController>()->initData(), "LapMemoScreen");
}
