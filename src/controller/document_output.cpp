#include "config/config.h"
#include "controller/document_controller.h"
#include "core/services.h"
#include "invoice/invoice_order_penjualan.h"

using namespace Qt::StringLiterals;

// Print and export of the register's documents. The cells read the columns
// the kind's rows really carry (its OutputMap); the titles are the same for
// every kind.

namespace {
const QString kNoBukti = u"NO_BUKTI"_s;

ExcelRow excelRow(const QStringList &cells)
{
    ExcelRow r;
    r.reserve(cells.size());
    for (int i = 0; i < cells.size(); ++i)
        r.append({QString(QChar(u'a' + i)), cells.at(i)});
    return r;
}
} // namespace

OutputMap itemOutput(const QString &codeKey, const QString &nameKey, const QString &partyColumn, bool money)
{
    using As = OutputCell::As;
    const OutputCell party = partyColumn.isEmpty() ? OutputCell::empty() : OutputCell(partyColumn);
    const OutputCell total = money ? OutputCell("TOTAL") : OutputCell::empty();
    OutputMap m;
    m.list = {{u"TGL"_s, As::Date},     "NO_BUKTI", "USRNM", party, "NOTES", "TOTAL_QTY", total,
              {u"POSTED"_s, As::Status}};
    m.document = {{u"TGL"_s, As::Date}, "NO_BUKTI", "USRNM", party, "NOTES", {u"POSTED"_s, As::Status}};
    m.line = {codeKey, nameKey, "SATUAN", "QTY", money ? OutputCell("HARGA") : OutputCell::empty(), total};
    m.footerQty = "TOTAL_QTY";
    m.footerTotal = total;
    return m;
}

QString DocumentController::cell(const Row &row, const OutputCell &c) const
{
    switch (c.as) {
    case OutputCell::As::Empty:
        return QString();
    case OutputCell::As::Date: {
        const QDate d = document::rowDate(row.value(c.key));
        return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : rowText(row, c.key);
    }
    case OutputCell::As::Status:
        return isFlagOne(row.value(c.key)) ? m_rules.output.texts.posted : m_rules.output.texts.unposted;
    case OutputCell::As::Caption:
        return c.key;
    case OutputCell::As::Text:
        break;
    }
    return rowText(row, c.key);
}

QCoro::Task<Rows> DocumentController::documentLines(const Row &doc)
{
    const QString table = m_rules.output.lineTable.isEmpty() ? kind().detailTable : m_rules.output.lineTable;
    return m_model.select_detail(rowText(doc, kNoBukti), table);
}

QCoro::Task<void> DocumentController::proses_export()
{
    if (m_rows.isEmpty()) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    LoadingGuard overlay;
    const QStringList &headers = m_rules.output.texts.list;
    QList<ExcelRow> rows;
    rows.reserve(m_rows.size());
    for (const Row &r : std::as_const(m_rows)) {
        QStringList cells;
        for (const OutputCell &c : m_rules.output.list)
            cells << cell(r, c);
        rows.append(excelRow(cells));
    }
    QString range = label;
    range.remove(u'/');
    const QString title = m_rules.output.texts.listTitle + u" ("_s + range + u")"_s;
    try {
        co_await config::createExcel(headers, rows, title);
    } catch (const std::exception &e) {
        services::notifier().toast(u"Error"_s, failureText(e), false);
    }
}

QCoro::Task<void> DocumentController::proses_export_detail()
{
    const std::optional<Row> doc = selectedRow();
    if (!doc) {
        services::notifier().toast(u"Silahkan pilih 1 invoice untuk di download !"_s, QString(), false);
        co_return;
    }
    LoadingGuard overlay;
    const OutputMap &map = m_rules.output;
    const QStringList &header1 = map.texts.document;
    const QStringList &header2 = map.texts.line;
    QStringList docCells;
    for (const OutputCell &c : map.document)
        docCells << cell(*doc, c);
    try {
        const Rows lines = co_await documentLines(*doc);
        QList<ExcelRow> lineRows;
        lineRows.reserve(lines.size());
        for (const Row &l : lines) {
            QStringList cells;
            for (const OutputCell &c : map.line)
                cells << cell(l, c);
            lineRows.append(excelRow(cells));
        }
        QStringList footer;
        if (map.footer.isEmpty()) {
            footer = {QString(), QString(), u"Jumlah"_s, cell(*doc, map.footerQty), u"Total"_s,
                      cell(*doc, map.footerTotal)};
        } else {
            for (const OutputCell &c : map.footer)
                footer << cell(*doc, c);
        }
        const QString title = map.texts.documentTitle + u" ("_s + rowText(*doc, kNoBukti) + u")"_s;
        const QList<ExcelRow> docRows{excelRow(docCells)};
        co_await config::createExcel2(header1, header2, docRows, lineRows, footer, title);
    } catch (const std::exception &e) {
        services::notifier().toast(u"Error"_s, failureText(e), false);
    }
}

QCoro::Task<void> DocumentController::proses_print()
{
    const std::optional<Row> doc = selectedRow();
    if (!doc) {
        services::notifier().toast(u"Peringatan"_s, u"Silahkan pilih satu transaksi untuk di cetak !"_s,
                                   false);
        co_return;
    }
    const OutputMap &map = m_rules.output;
    const auto at = [&](const QList<OutputCell> &cells, int i) {
        return cells.value(i, OutputCell::empty());
    };
    QVariantMap header{
        {u"no_bukti"_s, cell(*doc, at(map.document, 1))},   {u"tanggal"_s, cell(*doc, at(map.document, 0))},
        {u"sales"_s, cell(*doc, at(map.document, 2))},      {u"customer"_s, cell(*doc, at(map.document, 3))},
        {u"keterangan"_s, cell(*doc, at(map.document, 4))}, {u"total_so"_s, cell(*doc, map.footerTotal)},
    };
    Rows lines;
    {
        LoadingGuard overlay;
        try {
            lines = co_await documentLines(*doc);
        } catch (const std::exception &e) {
            services::notifier().toast(u"Error"_s, failureText(e), false);
            co_return;
        }
    }
    static const QStringList lineKeys{u"kd_brg"_s, u"na_brg"_s,   u"satuan"_s,
                                      u"qty"_s,    u"harga_so"_s, u"sub_total"_s};
    const QList<OutputCell> &lineCells = map.invoiceLine.isEmpty() ? map.line : map.invoiceLine;
    QList<QVariantMap> invoiceLines;
    invoiceLines.reserve(lines.size());
    for (const Row &l : std::as_const(lines)) {
        QVariantMap m;
        for (int i = 0; i < lineKeys.size(); ++i)
            m.insert(lineKeys[i], cell(l, at(lineCells, i)));
        invoiceLines.append(std::move(m));
    }
    co_await InvoiceOrderPenjualan::proses_print(std::move(header), std::move(invoiceLines));
}
