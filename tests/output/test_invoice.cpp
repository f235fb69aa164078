#include "invoice/invoice_order_penjualan.h"
#include "output/page_flow.h"
#include "output_fixture.h"
#include "support/print_recorder.h"

namespace {

QVariantMap header()
{
    return {{"no_bukti", "SO2612-7"}, {"tanggal", "15/12/2026"},    {"sales", "Budi"},
            {"customer", "PT Maju"},  {"keterangan", "kirim pagi"}, {"total_so", "1500.5"}};
}

QVariantMap line(const QString &code, const QVariant &qty, const QVariant &price = "15000",
                 const QVariant &subTotal = 30000.0)
{
    return {{"kd_brg", code}, {"na_brg", "Barang " + code}, {"satuan", "PCS"},
            {"qty", qty},     {"harga_so", price},          {"sub_total", subTotal}};
}

const QStringList kTitles{"No.", "Kode Barang", "Nama Barang", "Satuan", "Qty", "Harga", "SubTotal"};

} // namespace

class TestInvoice : public QObject
{
    Q_OBJECT
    PrintRecorder printer;

    QString printAccepted(const QVariantMap &h, const QList<QVariantMap> &lines)
    {
        const bool printed = await(InvoiceOrderPenjualan::proses_print(h, lines));
        if (!printed || printer.pdfPath.isEmpty())
            return QString();
        return printer.pdfPath;
    }

private slots:
    void initTestCase() { services::setPrintService(&printer); }
    void cleanupTestCase() { services::setPrintService(nullptr); }
    void init()
    {
        fixture::reset();
        printer.accept = true;
        printer.failure.clear();
    }

    void printsTheDocument()
    {
        const QString pdf =
            printAccepted(header(), {line("BRG-1", 2.0), line("BRG-2", "2.5", 1500.5, "3751.25")});
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(printer.jobName, QString("Document"));
        QCOMPARE(printer.layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.layout.margins(QPageLayout::Point), QMarginsF(2, 2, 2, 2));
        QCOMPARE(readers::pdfPages(pdf), 1);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());

        const QString text = readers::pdfText(pdf);
        for (const char *t : {"INVOICE ORDER PENJUALAN", "NO. Bukti : SO2612-7", "Tanggal : 15/12/2026",
                              "Sales : Budi", "Kepada YTH : PT Maju", "Keterangan : kirim pagi"})
            QVERIFY2(text.contains(t), t);
        QCOMPARE(fixture::columnsOfLine(text, "Kode Barang"), kTitles);
        QCOMPARE(fixture::columnsOfLine(text, "BRG-1"),
                 (QStringList{"1", "BRG-1", "Barang BRG-1", "PCS", "2", "Rp 15.000", "Rp 30.000"}));
        QCOMPARE(fixture::columnsOfLine(text, "BRG-2"),
                 (QStringList{"2", "BRG-2", "Barang BRG-2", "PCS", "2.5", "Rp 1.500,50", "Rp 3.751,25"}));
        QCOMPARE(fixture::columnsOfLine(text, "Total :"),
                 (QStringList{"Keterangan : kirim pagi", "Total :", "Rp 1.500,50"}));
    }

    // server rows and a mapping print as the same lines made beforehand
    void linesFromServerRows()
    {
        const Rows rows{QJsonObject{{"KD", "BRG-1"}, {"QTY", 2}}, QJsonObject{{"KD", "BRG-2"}, {"QTY", 2.5}}};
        InvoiceOrderPenjualan::LineFields fields = [](const Row &r) {
            return line(rowText(r, "KD"), rowText(r, "QTY"));
        };
        QVERIFY(await(InvoiceOrderPenjualan::proses_print(header(), rows, fields)));
        const QString text = readers::pdfText(printer.pdfPath);
        QCOMPARE(fixture::columnsOfLine(text, "BRG-1"),
                 (QStringList{"1", "BRG-1", "Barang BRG-1", "PCS", "2", "Rp 15.000", "Rp 30.000"}));
        QCOMPARE(fixture::columnsOfLine(text, "BRG-2"),
                 (QStringList{"2", "BRG-2", "Barang BRG-2", "PCS", "2.5", "Rp 15.000", "Rp 30.000"}));
    }

    void quantities_data()
    {
        QTest::addColumn<QVariant>("qty");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10.0 as number") << QVariant(10.0) << "10";
        QTest::newRow("10.0 as text") << QVariant("10.0") << "10";
        QTest::newRow("10.05") << QVariant(10.05) << "10.05";
        QTest::newRow("0.5 as text") << QVariant("0.5") << "0.5";
        QTest::newRow("integer") << QVariant(3) << "3";
    }
    void quantities()
    {
        QFETCH(QVariant, qty);
        QFETCH(QString, shown);
        const QString pdf = printAccepted(header(), {line("Q-1", qty)});
        QCOMPARE(fixture::columnsOfLine(readers::pdfText(pdf), "Q-1").value(4), shown);
    }

    void missingValuesPrintEmpty()
    {
        // a header without any key, a line with only its code
        const QString pdf = printAccepted({}, {QVariantMap{{"kd_brg", "ONLY"}}});
        const QString text = readers::pdfText(pdf);
        QVERIFY(!text.contains("null"));
        QVERIFY(!text.contains("Rp"));
        QVERIFY(text.contains("NO. Bukti :"));
        QCOMPARE(fixture::columnsOfLine(text, "ONLY"), (QStringList{"1", "ONLY"}));
        QCOMPARE(fixture::columnsOfLine(text, "Total :"), (QStringList{"Keterangan :", "Total :"}));
    }

    void noLines()
    {
        const QString pdf = printAccepted(header(), {});
        QCOMPARE(readers::pdfPages(pdf), 1);
        const QString text = readers::pdfText(pdf);
        QCOMPARE(fixture::columnsOfLine(text, "Kode Barang"), kTitles);
        QVERIFY(text.contains("Total :"));
        QVERIFY(text.indexOf("Total :") > text.indexOf("Kode Barang"));
    }

    void longInvoiceContinues()
    {
        QList<QVariantMap> lines;
        for (int i = 1; i <= 60; ++i)
            lines << line(QString("K%1").arg(i, 3, 10, QChar('0')), i);
        const QString pdf = printAccepted(header(), lines);
        const int pages = readers::pdfPages(pdf);
        QVERIFY(pages >= 2);
        const QStringList texts = fixture::pdfPageTexts(readers::pdfText(pdf));
        QCOMPARE(texts.size(), pages);
        for (const QString &page : texts)
            QCOMPARE(fixture::columnsOfLine(page, "Kode Barang"), kTitles);
        const QString all = texts.join('\f');
        for (int i = 1; i <= 60; ++i) {
            const QString code = QString("K%1").arg(i, 3, 10, QChar('0'));
            QCOMPARE(all.split('\n').filter(code).size(), 1);
            QCOMPARE(fixture::columnsOfLine(all, code).value(0), QString::number(i));
        }
        // the total closes the last page, after the last line
        for (int p = 0; p < pages - 1; ++p)
            QVERIFY(!texts[p].contains("Total :"));
        QVERIFY(texts.last().contains("K060"));
        QVERIFY(texts.last().indexOf("Total :") > texts.last().indexOf("K060"));
        QVERIFY(texts.last().contains("Rp 1.500,50"));
    }

    void cancelCompletesFalse()
    {
        printer.accept = false;
        QCOMPARE(await(InvoiceOrderPenjualan::proses_print(header(), {line("C-1", 1)})), false);
        QCOMPARE(printer.jobs > 0, true);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    void failureShowsError_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("message");
        QTest::newRow("printer fails") << true << "Printer tidak merespon";
        QTest::newRow("no print service installed") << false << "Layanan cetak belum tersedia";
    }
    void failureShowsError()
    {
        QFETCH(bool, installed);
        QFETCH(QString, message);
        printer.failure = message;
        if (!installed)
            services::setPrintService(nullptr);
        TestEnv::get().notifier.showLoading();
        const bool printed = await(InvoiceOrderPenjualan::proses_print(header(), {line("E-1", 1)}));
        services::setPrintService(&printer);
        QCOMPARE(printed, false);
        EXPECT_EXPORT_FAILED();
        QCOMPARE(TestEnv::get().notifier.lastToast().message, message);
    }
};

PEMBELIAN_TEST_MAIN(TestInvoice)
#include "test_invoice.moc"
