#pragma once
#include "controller/laporan_controller.h"

// The memorial journal report.
class LapMemoController : public LaporanController
{
    Q_OBJECT
public:
    LapMemoController() : LaporanController(laporan::Report::Memo) {}
    QCoro::Task<void> proses_export_lapmemo() { return proses_export(); }
};
