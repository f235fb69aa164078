#pragma once
#include "controller/laporan_stockabahan_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Mutasi Bahan"
class LapStockabahanScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapStockabahanScreen() : LaporanScreen(ctrl<LapStockabahanController>()) {}
};
