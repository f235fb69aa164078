#pragma once
#include "controller/laporan_controller.h"

// The report of the payable payments.
class LapHutbahanController : public LaporanController
{
    Q_OBJECT
public:
    LapHutbahanController() : LaporanController(laporan::Report::Hutbahan) {}
    QCoro::Task<void> proses_export_laphutbahan() { return proses_export(); }
};
