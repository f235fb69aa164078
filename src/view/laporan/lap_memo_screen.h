#pragma once
#include "controller/laporan_memo_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Memorial"
class LapMemoScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapMemoScreen() : LaporanScreen(ctrl<LapMemoController>()) {}
};
