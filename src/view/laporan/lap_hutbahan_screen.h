#pragma once
#include "controller/laporan_hutbahan_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Pembayaran Hutang Bahan"
class LapHutbahanScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapHutbahanScreen() : LaporanScreen(ctrl<LapHutbahanController>()) {}
};
