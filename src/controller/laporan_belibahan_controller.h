#pragma once
#include "controller/laporan_controller.h"

// The report of the material purchases.
class LapBelibahanController : public LaporanController
{
    Q_OBJECT
public:
    LapBelibahanController() : LaporanController(laporan::Report::Belibahan) {}
    QCoro::Task<void> proses_export_lapbelibahan() { return proses_export(); }
};
