#include "controller/laporan_kind.h"
#include "config/export_pdf.h"
#include "config/export_pdf_1.h"
#include "config/export_pdf_2.h"
#include "model/document_kind.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <cmath>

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

QString amountText(double v)
{
    static const QLocale en(QLocale::English, QLocale::UnitedStates);
    // what rounds to 0.00 reads 0.00, not -0.00
    if (std::fabs(v) < 0.005)
        v = 0;
    return en.toString(v, 'f', 2);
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
    case Cell::Amount: {
        if (value.isDouble())
            return amountText(value.toDouble());
        // decimal columns may come as text
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (value.isString() && ok && std::isfinite(d))
            return amountText(d);
        break;
    }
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

QList<PdfRow> pdfRows(const Kind &kind, const Rows &rows)
{
    QSet<QString> dates;
    for (const Column &c : kind.columns)
        if (c.cell == Cell::Date)
            dates.insert(c.key);
    struct Key
    {
        QString writerKey;
        QString rowKey;
        bool date;
    };
    QList<Key> keys;
    for (qsizetype i = 0; i < kind.pdf.size(); ++i)
        keys.append({QString(QChar(char16_t(u'a' + i))), kind.pdf.at(i).second,
                     dates.contains(kind.pdf.at(i).second)});

    // a report's rows share few dates; each distinct text is read once
    QHash<QString, QVariant> dayOf;
    auto day = [&dayOf](const QJsonValue &v) {
        const QString text = v.toString();
        auto it = dayOf.find(text);
        if (it == dayOf.end())
            it = dayOf.insert(text, cellText(Cell::Date, v));
        return *it;
    };
    QList<PdfRow> out;
    out.reserve(rows.size());
    for (const Row &row : rows) {
        PdfRow r;
        r.reserve(keys.size());
        for (const Key &k : keys) {
            const QJsonValue v = row.value(k.rowKey);
            // a zoned date-time would print the day before; print the day it names
            if (!k.date)
                r.append({k.writerKey, v.toVariant()});
            else
                r.append({k.writerKey, v.isString() ? day(v) : QVariant(cellText(Cell::Date, v))});
        }
        out.append(std::move(r));
    }
    return out;
}

QCoro::Task<void> writePdf(const Kind &kind, QStringList headers, QList<PdfRow> rows)
{
    switch (kind.writer) {
    case Writer::SevenColumns:
        return export_pdf::ExportPDF(std::move(headers), std::move(rows), kind.pdfTitle);
    case Writer::StockMovements:
        return export_pdf_1::ExportPDF(std::move(headers), std::move(rows));
    case Writer::Memorial:
        return export_pdf_2::ExportPDF(std::move(headers), std::move(rows));
    }
    return export_pdf::ExportPDF(std::move(headers), std::move(rows), kind.pdfTitle);
}

} // namespace laporan
