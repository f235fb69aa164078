#include "controller/laporan_kind.h"
#include "config/export_pdf.h"
#include "config/export_pdf_1.h"
#include "config/export_pdf_2.h"
#include "core/money.h"
#include "model/document_kind.h"
#include "output/cell_text.h"
#include <memory>

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace laporan {

namespace {
using Pdf = QList<std::pair<QString, QString>>;

const Column kNoBukti{u"No Bukti"_s, u"NO_BUKTI"_s, Cell::Text};
const Column kTanggal{u"Tanggal"_s, u"TGL"_s, Cell::Date};

// cash and bank books
const QList<Column> kBookColumns{
    kNoBukti,
    kTanggal,
    {u"Keterangan"_s, u"KET"_s, Cell::Text},
    {u"Bacno"_s, u"BACNO"_s, Cell::Text},
    {u"Bnama"_s, u"BNAMA"_s, Cell::Text},
    {u"Tipe"_s, u"TYPE"_s, Cell::Text},
    {u"Total"_s, u"JUMLAH"_s, Cell::Amount},
};
const Pdf kBookPdf{
    {u"No Bukti"_s, u"NO_BUKTI"_s}, {u"Tanggal"_s, u"TGL"_s}, {u"Keterangan"_s, u"KET"_s},
    {u"Bacno"_s, u"BACNO"_s},       {u"Bnama"_s, u"BNAMA"_s}, {u"Type"_s, u"TYPE"_s},
    {u"Sub Total"_s, u"JUMLAH"_s},
};

// purchase orders, purchases and payable transactions
const QList<Column> kPurchaseColumns{
    kNoBukti,
    kTanggal,
    {u"Jatuh Tempo"_s, u"JTEMPO"_s, Cell::Date},
    {u"Kode Supplier"_s, u"KODES"_s, Cell::Text},
    {u"Nama Supplier"_s, u"NAMAS"_s, Cell::Text},
    {u"Kota"_s, u"KOTA"_s, Cell::Text},
    {u"Total"_s, u"TOTAL"_s, Cell::Amount},
};
const Pdf kPurchasePdf{
    {u"No Bukti"_s, u"NO_BUKTI"_s},   {u"Tanggal"_s, u"TGL"_s},         {u"Jatuh Tempo"_s, u"JTEMPO"_s},
    {u"Kode Supplier"_s, u"KODES"_s}, {u"Nama Supplier"_s, u"NAMAS"_s}, {u"Kota"_s, u"KOTA"_s},
    {u"Sub Total"_s, u"TOTAL"_s},
};

const QList<Kind> &table()
{
    static const QList<Kind> kinds{
        // Report::Kas
        {u"lap_kas"_s, u"Laporan Kas Masuk/Keluar"_s, kBookColumns, Writer::SevenColumns,
         u"Laporan Kas Masuk Keluar"_s, kBookPdf},
        // Report::Bank
        {u"lap_bank"_s, u"Laporan Bank Masuk/Keluar"_s, kBookColumns, Writer::SevenColumns,
         u"Laporan Bank Masuk Keluar"_s, kBookPdf},
        // Report::Memo
        {u"lap_memo"_s,
         u"Laporan Memorial"_s,
         {kNoBukti,
          kTanggal,
          {u"Keterangan"_s, u"KET"_s, Cell::Text},
          {u"Debet"_s, u"DEBET"_s, Cell::Amount},
          {u"Kredit"_s, u"KREDIT"_s, Cell::Amount}},
         Writer::Memorial,
         QString(),
         {{u"No Bukti"_s, u"NO_BUKTI"_s},
          {u"Tanggal"_s, u"TGL"_s},
          {u"Keterangan"_s, u"KET"_s},
          {u"Debet"_s, u"DEBET"_s},
          {u"Kredit"_s, u"KREDIT"_s}}},
        // Report::Pobahan
        {u"lap_pobahan"_s, u"Laporan Purchase Order Bahan"_s, kPurchaseColumns, Writer::SevenColumns,
         u"Laporan Purchase Order Bahan"_s, kPurchasePdf},
        // Report::Belibahan
        {u"lap_belibahan"_s, u"Laporan Pembelian Bahan"_s, kPurchaseColumns, Writer::SevenColumns,
         u"Laporan Pembelian Bahan"_s, kPurchasePdf},
        // Report::Thutbahan
        {u"lap_thutbahan"_s, u"Laporan Transaksi Hutang Bahan"_s, kPurchaseColumns, Writer::SevenColumns,
         u"Laporan Transaksi Hutang Bahan"_s, kPurchasePdf},
        // Report::Hutbahan
        {u"lap_hutbahan"_s,
         u"Laporan Pembayaran Hutang Bahan"_s,
         {kNoBukti,
          kTanggal,
          {u"Kode Supplier"_s, u"KODES"_s, Cell::Text},
          {u"Nama Supplier"_s, u"NAMAS"_s, Cell::Text},
          {u"Alamat"_s, u"ALAMAT"_s, Cell::Text},
          {u"Kota"_s, u"KOTA"_s, Cell::Text},
          {u"Total"_s, u"TOTAL"_s, Cell::Amount}},
         Writer::SevenColumns,
         u"Laporan Pembayaran Hutang Bahan"_s,
         {{u"No Bukti"_s, u"NO_BUKTI"_s},
          {u"Tanggal"_s, u"TGL"_s},
          {u"Kode Supplier"_s, u"KODES"_s},
          {u"Nama Supplier"_s, u"NAMAS"_s},
          {u"Alamat"_s, u"ALAMAT"_s},
          {u"Kota"_s, u"KOTA"_s},
          {u"Sub Total"_s, u"TOTAL"_s}}},
        // Report::Stockabahan
        {u"lap_stockabahan"_s,
         u"Laporan Mutasi Bahan"_s,
         {kNoBukti, kTanggal, {u"Total Qty"_s, u"TOTAL_QTY"_s, Cell::Amount}},
         Writer::StockMovements,
         QString(),
         {{u"No Bukti"_s, u"NO_BUKTI"_s},
          {u"Tanggal"_s, u"TGL"_s},
          {u"Keterangan"_s, u"NOTES"_s},
          {u"Total Qty"_s, u"TOTAL_QTY"_s}}},
    };
    return kinds;
}

} // namespace

const Kind &kind(Report report)
{
    return table().at(qsizetype(report));
}

QList<Report> all()
{
    QList<Report> out;
    for (qsizetype i = 0; i < table().size(); ++i)
        out.append(Report(i));
    return out;
}

QString cellText(Cell cell, const QJsonValue &value)
{
    switch (cell) {
    case Cell::Text:
        break;
    case Cell::Date: {
        const QDate d = document::rowDate(value);
        if (d.isValid())
            return d.toString(u"dd/MM/yyyy"_s);
        break;
    }
    case Cell::Amount:
        // decimal columns may come as text; the cell shows the exact amount
        if (const std::optional<Money> m = Money::fromJson(value))
            return m->reportText();
        break;
    }
    return valueText(value);
}

Qt::Alignment cellAlignment(Cell cell)
{
    return (cell == Cell::Amount ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
}

QString pdfTitle(const Kind &kind)
{
    switch (kind.writer) {
    case Writer::SevenColumns:
        return kind.pdfTitle;
    case Writer::StockMovements:
        return export_pdf_1::title();
    case Writer::Memorial:
        return export_pdf_2::title();
    }
    return kind.pdfTitle;
}

QStringList pdfHeaders(const Kind &kind)
{
    QStringList headers;
    for (const auto &[header, key] : kind.pdf)
        headers.append(header);
    return headers;
}

std::function<QStringList(const Row &)> pdfCells(const Kind &kind)
{
    QSet<QString> dates;
    for (const Column &c : kind.columns)
        if (c.cell == Cell::Date)
            dates.insert(c.key);
    struct Key
    {
        QString rowKey;
        bool date;
    };
    QList<Key> keys;
    for (const auto &[header, rowKey] : kind.pdf)
        keys.append({rowKey, dates.contains(rowKey)});
    // a report's rows share few dates; each distinct text is read once (the
    // writer makes the rows one after another, on its one thread)
    auto dayOf = std::make_shared<QHash<QString, QString>>();
    return [keys, dayOf](const Row &row) {
        QStringList cells;
        cells.reserve(keys.size());
        for (const Key &k : keys) {
            const QJsonValue v = row.value(k.rowKey);
            if (!k.date) {
                cells.append(output::variantText(v.toVariant()));
                continue;
            }
            // a zoned date-time would print the day before; print the day it names
            if (!v.isString()) {
                cells.append(cellText(Cell::Date, v));
                continue;
            }
            auto it = dayOf->find(v.toString());
            if (it == dayOf->end())
                it = dayOf->insert(v.toString(), cellText(Cell::Date, v));
            cells.append(*it);
        }
        return cells;
    };
}

QCoro::Task<void> writePdf(const Kind &kind, QStringList headers, Rows rows)
{
    const QList<output::ReportColumn> &columns = kind.writer == Writer::StockMovements
                                                     ? export_pdf_1::columns()
                                                 : kind.writer == Writer::Memorial ? export_pdf_2::columns()
                                                                                   : export_pdf::columns();
    // the cells are made on the writer's thread, as its pages are painted
    return output::writeReport(columns, pdfTitle(kind), std::move(headers),
                               output::mappedSource<QStringList>(std::move(rows), pdfCells(kind)));
}

} // namespace laporan
