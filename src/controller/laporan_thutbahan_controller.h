#pragma once
#include "controller/laporan_controller.h"

// The report of the payable transactions.
class LapThutbahanController : public LaporanController
{
    Q_OBJECT
public:
    LapThutbahanController() : LaporanController(laporan::Report::Thutbahan) {}
    QCoro::Task<void> proses_export_lapthutbahan() { return proses_export(); }
};
