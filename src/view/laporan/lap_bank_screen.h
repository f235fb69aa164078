#pragma once
#include "controller/laporan_bank_controller.h"
#include "core/registry.h"
#include "view/laporan/laporan_screen.h"

// "Laporan Bank Masuk/Keluar"
class LapBankScreen : public LaporanScreen
{
    Q_OBJECT
public:
    LapBankScreen() : LaporanScreen(ctrl<LapBankController>()) {}
};
