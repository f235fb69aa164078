#pragma once
#include "output/row_source.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>

class QPagedPaintDevice;
class QPainter;

// One document as an A4 invoice "INVOICE ORDER PENJUALAN", handed to the
// platform's print dialog. Header keys: no_bukti, tanggal, sales, customer,
// keterangan, total_so; line keys: kd_brg, na_brg, satuan, qty, harga_so,
// sub_total. A missing key prints empty.
class InvoiceOrderPenjualan
{
public:
    // true when printed; false when cancelled or failed (a failure closes the
    // overlay and shows the "Error" toast)
    static QCoro::Task<bool> proses_print(QVariantMap header, QList<QVariantMap> lines);
    // The same, each line's keys made from a server row where the pages are
    // painted (off the UI thread), so it may read only the row and what it
    // holds by value.
    using LineFields = std::function<QVariantMap(const Row &)>;
    static QCoro::Task<bool> proses_print(QVariantMap header, Rows lines, LineFields fields);

    // the pages; further pages repeat the column titles, the total closes the last
    using InvoiceLines = output::RowSource<QVariantMap>;
    static void paint(QPagedPaintDevice &device, QPainter &painter, const QVariantMap &header,
                      const InvoiceLines &lines);
    static void paint(QPagedPaintDevice &device, QPainter &painter, const QVariantMap &header,
                      const QList<QVariantMap> &lines);

private:
    static QCoro::Task<bool> print(QVariantMap header, InvoiceLines lines);
};
