#pragma once
#include "controller/laporan_pobahan_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Purchase Order Bahan"
class LapPobahanScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapPobahanScreen() : LaporanScreen(ctrl<LapPobahanController>()) {}
};
