#pragma once
#include "controller/laporan_controller.h"

// The report of the material purchase orders.
class LapPobahanController : public LaporanController
{
    Q_OBJECT
public:
    LapPobahanController() : LaporanController(laporan::Report::Pobahan) {}
    QCoro::Task<void> proses_export_lappobahan() { return proses_export(); }
};
