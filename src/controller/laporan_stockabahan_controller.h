#pragma once
#include "controller/laporan_controller.h"

// The report of the material stock movements.
class LapStockabahanController : public LaporanController
{
    Q_OBJECT
public:
    LapStockabahanController() : LaporanController(laporan::Report::Stockabahan) {}
    QCoro::Task<void> proses_export_lapstockabahan() { return proses_export(); }
};
