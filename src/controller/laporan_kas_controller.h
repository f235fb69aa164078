#pragma once
#include "controller/laporan_controller.h"

// The cash book report.
class LapKasController : public LaporanController
{
    Q_OBJECT
public:
    LapKasController() : LaporanController(laporan::Report::Kas) {}
    QCoro::Task<void> proses_export_lapkas() { return proses_export(); }
};
