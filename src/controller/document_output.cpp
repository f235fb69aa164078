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

DocumentRules settlementRules(const QString &partyColumn, const QString &settledKey,
                              std::function<void(const Row &)> checkItem)
{
    using As = OutputCell::As;
    const OutputCell none = OutputCell::empty();
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    OutputMap &m = r.output;
    m.list = {{u"TGL"_s, As::Date},     "NO_BUKTI", "USRNM", partyColumn, "NOTES", none, "TOTAL",
              {u"POSTED"_s, As::Status}};
    m.document = {{u"TGL"_s, As::Date}, "NO_BUKTI", "USRNM", partyColumn, "NOTES", {u"POSTED"_s, As::Status}};
    m.line = {"NO_FAKTUR", "URAIAN", none, none, "TOTAL", "BAYAR"};
    m.footerQty = "TOTAL";
    m.footerTotal = "BAYAR";
    m.footer = {none, none, none, OutputCell::caption("Jumlah"), "TOTAL", "BAYAR"};
    r.checkItem = std::move(checkItem);
    r.emptyLinesOnAdd = u"Belum ada detail Transaksi yang di input"_s;
    r.uniqueLineValue = settledKey;
    return r;
}

DocumentRules stockRules(const QString &codeKey, const QString &nameKey,
                         std::function<void(const Row &)> checkItem)
{
    DocumentRules r;
    r.managerDeletes = true;
    r.postedKept = true;
    r.output = itemOutput(codeKey, nameKey, QString(), false);
    r.checkItem = std::move(checkItem);
    return r;
}

QString outputCell(const Row &row, const OutputCell &c, const OutputTexts &texts)
{
    switch (c.as) {
    case OutputCell::As::Empty:
        return QString();
    case OutputCell::As::Date: {
        const QDate d = document::rowDate(row.value(c.key));
        return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : rowText(row, c.key);
    }
    case OutputCell::As::Status:
        return isFlagOne(row.value(c.key)) ? texts.posted : texts.unposted;
    case OutputCell::As::Caption:
        return c.key;
    case OutputCell::As::Text:
        break;
    }
    return rowText(row, c.key);
}

namespace {
// the cells of each row as the writer thread makes them (copies: no controller there)
ExcelCells cellsOf(QList<OutputCell> cells, OutputTexts texts)
{
    return [cells = std::move(cells), texts = std::move(texts)](const Row &r) {
        QStringList out;
        out.reserve(cells.size());
        for (const OutputCell &c : cells)
            out << outputCell(r, c, texts);
        return out;
    };
}
} // namespace

QCoro::Task<Rows> DocumentController::documentLines(const Row &doc)
{
    return m_model.select_detail(rowText(doc, kNoBukti), kind().detailTable);
}

QCoro::Task<void> DocumentController::proses_export()
{
    if (m_rowList.rows().isEmpty()) {
        services::notifier().toast(u"Tidak ada data untuk di export"_s, QString(), false);
        co_return;
    }
    LoadingGuard overlay;
    const OutputMap &map = m_rules.output;
    QString range = label;
    range.remove(u'/');
    const QString title = map.texts.listTitle + u" ("_s + range + u")"_s;
    // the rows' cells are made on the writer thread: a year of documents never stalls the window
    ExcelCells cells = cellsOf(map.list, map.texts);
    try {
        co_await config::createExcel(map.texts.list, m_rowList.rows(), std::move(cells), title);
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
    const auto cell = [&map](const Row &row, const OutputCell &c) { return outputCell(row, c, map.texts); };
    QStringList docCells;
    for (const OutputCell &c : map.document)
        docCells << cell(*doc, c);
    QStringList footer;
    if (map.footer.isEmpty()) {
        footer = {QString(),   QString(),
                  u"Jumlah"_s, cell(*doc, map.footerQty),
                  u"Total"_s,  cell(*doc, map.footerTotal)};
    } else {
        for (const OutputCell &c : map.footer)
            footer << cell(*doc, c);
    }
    const QString title = map.texts.documentTitle + u" ("_s + rowText(*doc, kNoBukti) + u")"_s;
    const QList<ExcelRow> docRows{excelRow(docCells)};
    try {
        Rows lines = co_await documentLines(*doc);
        ExcelCells lineCells = cellsOf(map.line, map.texts);
        co_await config::createExcel2(map.texts.document, map.texts.line, docRows, std::move(lines),
                                      std::move(lineCells), footer, title);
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
    const auto at = [](const QList<OutputCell> &cells, int i) { return cells.value(i, OutputCell::empty()); };
    const auto cell = [&map](const Row &row, const OutputCell &c) { return outputCell(row, c, map.texts); };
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
    // the invoice's lines are made where its pages are painted, off the UI thread
    InvoiceOrderPenjualan::LineFields fields =
        [cells = map.invoiceLine.isEmpty() ? map.line : map.invoiceLine, texts = map.texts](const Row &l) {
            static const QStringList lineKeys{u"kd_brg"_s, u"na_brg"_s,   u"satuan"_s,
                                              u"qty"_s,    u"harga_so"_s, u"sub_total"_s};
            QVariantMap m;
            for (int i = 0; i < lineKeys.size(); ++i)
                m.insert(lineKeys[i], outputCell(l, cells.value(i, OutputCell::empty()), texts));
            return m;
        };
    co_await InvoiceOrderPenjualan::proses_print(std::move(header), std::move(lines), std::move(fields));
}
