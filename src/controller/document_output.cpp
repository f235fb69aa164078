#include "config/config.h"
#include "controller/document_controller.h"
#include "core/services.h"
#include "invoice/invoice_order_penjualan.h"

#include <QDebug>

using namespace Qt::StringLiterals;

// Print and export of the register's documents. Cells read the columns the
// rows really carry: the supplier stands where the layout says "Customer",
// the user who saved the document under "Sales"; a receipt has no money.

namespace {
const QString kNoBukti = u"NO_BUKTI"_s;

QString dateCell(const Row &row)
{
    const QDate d = document::rowDate(row.value(u"TGL"_s));
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : rowText(row, u"TGL"_s);
}

QString statusCell(const Row &row)
{
    return isFlagOne(row.value(u"POSTED"_s)) ? u"Diterima"_s : u"Belum Diterima"_s;
}

ExcelRow excelRow(const QStringList &cells)
{
    ExcelRow r;
    r.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i)
        r.append({QString(QChar(u'a' + i)), cells.at(i)});
    return r;
}
}

QString DocumentController::partyCell(const Row &row) const
{
    return partyColumn().isEmpty() ? QString() : rowText(row, partyColumn());
}

QString DocumentController::moneyCell(const Row &row, const QString &key) const
{
    return hasMoney() ? rowText(row, key) : QString();
}

QCoro::Task<void> DocumentController::proses_export()
{
    if (m_rows.isEmpty()) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    services::notifier().showLoading();
    const QStringList headers{u"Tanggal"_s, u"No bukti"_s,  u"Sales"_s, u"Customer"_s,
                              u"keterangan"_s, u"Qty"_s, u"Total"_s, u"Status"_s};
    QList<ExcelRow> rows;
    rows.reserve(m_rows.size());
    for (const Row &r : std::as_const(m_rows)) {
        rows.append(excelRow({dateCell(r), rowText(r, kNoBukti), rowText(r, u"USRNM"_s), partyCell(r),
                              rowText(r, u"NOTES"_s), rowText(r, u"TOTAL_QTY"_s), moneyCell(r, u"TOTAL"_s),
                              statusCell(r)}));
    }
    QString range = label;
    range.remove(u'/');
    const QString title = u"Laporan Order Penjualan ("_s + range + u")"_s;
    try {
        co_await config::createExcel(headers, rows, title);
    } catch (const std::exception &e) {
        services::notifier().closeAllLoading();
        services::notifier().toast(u"Error"_s, QString::fromUtf8(e.what()), false);
    }
}

QCoro::Task<void> DocumentController::proses_export_detail()
{
    const std::optional<Row> doc = selectedRow();
    if (!doc) {
        services::notifier().toast(u"Silahkan pilih 1 invoice untuk di download !"_s, QString(), false);
        co_return;
    }
    services::notifier().showLoading();
    const QStringList header1{u"Tanggal"_s, u"No bukti"_s, u"Sales"_s, u"Customer"_s, u"keterangan"_s, u"Status"_s};
    const QStringList header2{u"Kode Barang"_s, u"Nama Barang"_s, u"Satuan"_s, u"Qty"_s, u"Harga"_s, u"SubTotal"_s};
    const QList<ExcelRow> docRows{excelRow({dateCell(*doc), rowText(*doc, kNoBukti), rowText(*doc, u"USRNM"_s),
                                            partyCell(*doc), rowText(*doc, u"NOTES"_s), statusCell(*doc)})};
    try {
        const QString number = rowText(*doc, kNoBukti);
        const QString table = m_model.kind().detailTable;
        const Rows lines = co_await m_model.select_detail(number, table);
        QList<ExcelRow> lineRows;
        lineRows.reserve(lines.size());
        for (const Row &l : lines) {
            lineRows.append(excelRow({rowText(l, u"KD_BHN"_s), rowText(l, u"NA_BHN"_s), rowText(l, u"SATUAN"_s),
                                      rowText(l, u"QTY"_s), moneyCell(l, u"HARGA"_s), moneyCell(l, u"TOTAL"_s)}));
        }
        const QStringList footer{QString(), QString(), u"Jumlah"_s, rowText(*doc, u"TOTAL_QTY"_s), u"Total"_s,
                                 moneyCell(*doc, u"TOTAL"_s)};
        const QString title = u"Invoice Order Penjualan ("_s + number + u")"_s;
        co_await config::createExcel2(header1, header2, docRows, lineRows, footer, title);
    } catch (const std::exception &e) {
        services::notifier().closeAllLoading();
        services::notifier().toast(u"Error"_s, QString::fromUtf8(e.what()), false);
    }
}

QCoro::Task<void> DocumentController::proses_print()
{
    const std::optional<Row> doc = selectedRow();
    if (!doc) {
        services::notifier().toast(u"Peringatan"_s, u"Silahkan pilih satu transaksi untuk di cetak !"_s, false);
        co_return;
    }
    QVariantMap header{
        {u"no_bukti"_s, rowText(*doc, kNoBukti)},   {u"tanggal"_s, dateCell(*doc)},
        {u"sales"_s, rowText(*doc, u"USRNM"_s)},    {u"customer"_s, partyCell(*doc)},
        {u"keterangan"_s, rowText(*doc, u"NOTES"_s)}, {u"total_so"_s, moneyCell(*doc, u"TOTAL"_s)},
    };
    Rows lines;
    try {
        const QString number = rowText(*doc, kNoBukti);
        const QString table = m_model.kind().detailTable;
        lines = co_await m_model.select_detail(number, table);
    } catch (const std::exception &e) {
        services::notifier().toast(u"Error"_s, QString::fromUtf8(e.what()), false);
        co_return;
    }
    QList<QVariantMap> invoiceLines;
    invoiceLines.reserve(lines.size());
    for (const Row &l : std::as_const(lines)) {
        invoiceLines.append({
            {u"kd_brg"_s, rowText(l, u"KD_BHN"_s)},
            {u"na_brg"_s, rowText(l, u"NA_BHN"_s)},
            {u"satuan"_s, rowText(l, u"SATUAN"_s)},
            {u"qty"_s, rowText(l, u"QTY"_s)},
            {u"harga_so"_s, moneyCell(l, u"HARGA"_s)},
            {u"sub_total"_s, moneyCell(l, u"TOTAL"_s)},
        });
    }
    co_await InvoiceOrderPenjualan::proses_print(std::move(header), std::move(invoiceLines));
}
