#pragma once
#include "controller/laporan_bank_controller.h"
#include "controller/laporan_belibahan_controller.h"
#include "controller/laporan_hutbahan_controller.h"
#include "controller/laporan_kas_controller.h"
#include "controller/laporan_memo_controller.h"
#include "controller/laporan_pobahan_controller.h"
#include "controller/laporan_stockabahan_controller.h"
#include "controller/laporan_thutbahan_controller.h"
#include "core/registry.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QTest>

// What the report tests share: each report's controller and named export,
// and rows that carry every key any report reads, with values unique per row
// and key ("KET-3"), so a text shows which key of which row reached it.
namespace reports {

using laporan::Report;

inline LaporanController *controller(Report r)
{
    switch (r) {
    case Report::Kas:
        return ctrl<LapKasController>();
    case Report::Bank:
        return ctrl<LapBankController>();
    case Report::Memo:
        return ctrl<LapMemoController>();
    case Report::Pobahan:
        return ctrl<LapPobahanController>();
    case Report::Belibahan:
        return ctrl<LapBelibahanController>();
    case Report::Thutbahan:
        return ctrl<LapThutbahanController>();
    case Report::Hutbahan:
        return ctrl<LapHutbahanController>();
    case Report::Stockabahan:
        return ctrl<LapStockabahanController>();
    }
    return nullptr;
}

// "Cetak" through the report's own operation
inline QCoro::Task<void> exportNamed(Report r)
{
    switch (r) {
    case Report::Kas:
        return ctrl<LapKasController>()->proses_export_lapkas();
    case Report::Bank:
        return ctrl<LapBankController>()->proses_export_lapbank();
    case Report::Memo:
        return ctrl<LapMemoController>()->proses_export_lapmemo();
    case Report::Pobahan:
        return ctrl<LapPobahanController>()->proses_export_lappobahan();
    case Report::Belibahan:
        return ctrl<LapBelibahanController>()->proses_export_lapbelibahan();
    case Report::Thutbahan:
        return ctrl<LapThutbahanController>()->proses_export_lapthutbahan();
    case Report::Hutbahan:
        return ctrl<LapHutbahanController>()->proses_export_laphutbahan();
    case Report::Stockabahan:
        return ctrl<LapStockabahanController>()->proses_export_lapstockabahan();
    }
    return ctrl<LapKasController>()->proses_export_lapkas();
}

inline const QStringList &textKeys()
{
    static const QStringList k{"NO_BUKTI", "KET",   "BACNO", "BNAMA",  "TYPE",
                               "KODES",    "NAMAS", "KOTA",  "ALAMAT", "NOTES"};
    return k;
}

// Row i: texts "KEY-i"; TGL 2024-03-0(1+i%9) (every third one as the server's
// UTC midnight of that day), JTEMPO a month later; amounts from i.
inline Row row(int i)
{
    Row r;
    for (const QString &k : textKeys())
        r.insert(k, QString("%1-%2").arg(k).arg(i));
    const QDate day(2024, 3, 1 + i % 9);
    r.insert("TGL", i % 3 == 0 ? day.addDays(-1).toString("yyyy-MM-dd") + "T17:00:00.000Z"
                               : day.toString("yyyy-MM-dd"));
    r.insert("JTEMPO", day.addMonths(1).toString("yyyy-MM-dd"));
    r.insert("JUMLAH", 1000.0 * (i + 1) + 0.25);
    r.insert("TOTAL", 2000.0 * (i + 1));
    r.insert("DEBET", 300.0 * (i + 1));
    r.insert("KREDIT", 0.0);
    r.insert("TOTAL_QTY", 10.0 + i);
    r.insert("NO_ID", i + 1);
    return r;
}

inline Rows rows(int n, int from = 0)
{
    Rows out;
    for (int i = from; i < from + n; ++i)
        out.append(row(i));
    return out;
}

// a QTest column per report: its enum and its name
inline void addReportRows()
{
    QTest::addColumn<int>("report");
    const char *names[] = {"kas",       "bank",      "memo",     "pobahan",
                           "belibahan", "thutbahan", "hutbahan", "stockabahan"};
    for (Report r : laporan::all())
        QTest::newRow(names[int(r)]) << int(r);
}

} // namespace reports
