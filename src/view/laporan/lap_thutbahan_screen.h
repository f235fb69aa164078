#pragma once
#include "controller/laporan_thutbahan_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Transaksi Hutang Bahan"
class LapThutbahanScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapThutbahanScreen() : LaporanScreen(ctrl<LapThutbahanController>()) {}
};
