#pragma once
#include "controller/laporan_kas_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Kas Masuk/Keluar"
class LapKasScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapKasScreen() : LaporanScreen(ctrl<LapKasController>()) {}
};
