#pragma once
#include "controller/laporan_belibahan_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Pembelian Bahan"
class LapBelibahanScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapBelibahanScreen() : LaporanScreen(ctrl<LapBelibahanController>()) {}
};
