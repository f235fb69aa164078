#pragma once
#include "controller/laporan_controller.h"

// The bank book report.
class LapBankController : public LaporanController
{
    Q_OBJECT
public:
    LapBankController() : LaporanController(laporan::Report::Bank) {}
    QCoro::Task<void> proses_export_lapbank() { return proses_export(); }
};
