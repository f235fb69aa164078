#include "invoice/invoice_order_penjualan.h"
#include "config/config.h"
#include "output/cell_text.h"
#include "output/output_files.h"
#include "output/page_flow.h"
#include "output/print_service.h"

using namespace output;

namespace {

QString text(const QVariantMap &map, const QString &key)
{
    return variantText(map.value(key));
}

QString money(const QVariantMap &map, const QString &key)
{
    const QString t = text(map, key);
    return t.isEmpty() ? QString() : config::format_rupiah(t);
}

QString quantity(const QVariantMap &map, const QString &key)
{
    QString t = text(map, key);
    if (t.endsWith(QLatin1String(".0")))
        t.chop(2);
    return t;
}

const QList<Column> &columns()
{
    static const QList<Column> c{
        {1, Qt::AlignLeft},    {2, Qt::AlignLeft},  {3, Qt::AlignLeft},  {1, Qt::AlignHCenter},
        {1, Qt::AlignHCenter}, {2, Qt::AlignRight}, {2, Qt::AlignRight},
    };
    return c;
}

} // namespace

void InvoiceOrderPenjualan::paint(QPagedPaintDevice &device, QPainter &painter, const QVariantMap &header,
                                  const InvoiceLines &lines)
{
    const QFont titleFont = pdfFont(14, true);
    const QFont font = pdfFont(12);
    const Insets line{16, 4, 16, 0};
    const QList<Cell> titles =
        tableCells(columns(), {QStringLiteral("No."), QStringLiteral("Kode Barang"),
                               QStringLiteral("Nama Barang"), QStringLiteral("Satuan"), QStringLiteral("Qty"),
                               QStringLiteral("Harga"), QStringLiteral("SubTotal")});
    const QList<Cell> total{
        Cell{QStringLiteral("Keterangan : ") + text(header, QStringLiteral("keterangan")), 1, Qt::AlignLeft},
        Cell{QStringLiteral("Total :"), 0, Qt::AlignRight, 100},
        Cell{money(header, QStringLiteral("total_so")), 0, Qt::AlignRight, 100},
    };

    PageFlow flow(device, painter);
    flow.text(QStringLiteral("INVOICE ORDER PENJUALAN"), titleFont, Qt::AlignHCenter, {16, 16, 16, 0});
    flow.rule({}, 200);
    flow.text(QStringLiteral("NO. Bukti : ") + text(header, QStringLiteral("no_bukti")), font,
              Qt::AlignHCenter, line);
    flow.skip(16);
    flow.row({Cell{QStringLiteral("Tanggal : ") + text(header, QStringLiteral("tanggal")), 5, Qt::AlignLeft},
              Cell{QStringLiteral("Sales : ") + text(header, QStringLiteral("sales")), 4, Qt::AlignRight}},
             font, line);
    flow.text(QStringLiteral("Kepada YTH : ") + text(header, QStringLiteral("customer")), font, Qt::AlignLeft,
              line);
    flow.rule(PageFlow::kBlock);
    // the total row stays with the last line
    const PageFlow::Laid totalRow = flow.lay(total, font, PageFlow::kBlock);
    flow.table(
        titles, font, lines.size,
        [&](qsizetype i) {
            const QVariantMap l = lines.at(i);
            return tableCells(columns(),
                              {QString::number(i + 1), text(l, QStringLiteral("kd_brg")),
                               text(l, QStringLiteral("na_brg")), text(l, QStringLiteral("satuan")),
                               quantity(l, QStringLiteral("qty")), money(l, QStringLiteral("harga_so")),
                               money(l, QStringLiteral("sub_total"))});
        },
        totalRow.height());
    flow.draw(totalRow);
}

void InvoiceOrderPenjualan::paint(QPagedPaintDevice &device, QPainter &painter, const QVariantMap &header,
                                  const QList<QVariantMap> &lines)
{
    paint(device, painter, header, listSource(lines));
}

QCoro::Task<bool> InvoiceOrderPenjualan::proses_print(QVariantMap header, QList<QVariantMap> lines)
{
    return print(std::move(header), listSource(std::move(lines)));
}

QCoro::Task<bool> InvoiceOrderPenjualan::proses_print(QVariantMap header, Rows lines, LineFields fields)
{
    return print(std::move(header), mappedSource<QVariantMap>(std::move(lines), std::move(fields)));
}

QCoro::Task<bool> InvoiceOrderPenjualan::print(QVariantMap header, InvoiceLines lines)
{
    const QString jobName = QStringLiteral("Document");
    const QPageLayout layout = a4Layout();
    PagePainter pages = [header, lines](QPagedPaintDevice &device, QPainter &painter) {
        paint(device, painter, header, lines);
    };
    try {
        const bool printed = co_await services::printService().print(jobName, layout, std::move(pages));
        co_return printed;
    } catch (...) {
        reportFailure(failureText(std::current_exception()));
        co_return false;
    }
}
