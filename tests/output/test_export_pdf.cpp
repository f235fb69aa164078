#include "config/export_pdf.h"
#include "config/export_pdf_1.h"
#include "config/export_pdf_2.h"
#include "output_fixture.h"

#include <QJsonValue>

namespace {

PdfRow pdfRow(const QVariantList &values)
{
    PdfRow r;
    for (qsizetype i = 0; i < values.size(); ++i)
        r.append({QString(QChar(char16_t(u'a' + i))), values.at(i)});
    return r;
}

// rows whose cells read r<row>c<column>, unique words for pdftotext
QList<PdfRow> numberedRows(int rows, int columns)
{
    QList<PdfRow> out;
    for (int r = 0; r < rows; ++r) {
        QVariantList v;
        for (int c = 0; c < columns; ++c)
            v << QString("r%1c%2").arg(r, 3, 10, QChar('0')).arg(c);
        out << pdfRow(v);
    }
    return out;
}

int columnCount(int variant)
{
    return variant == 0 ? 7 : variant == 1 ? 4 : 5;
}

QStringList headersFor(int variant)
{
    const QStringList all{"Bukti", "Tanggal", "Perkiraan", "Uraian", "Status", "Jumlah", "Saldo"};
    return all.mid(0, columnCount(variant));
}

void exportVariant(int variant, QStringList headers, QList<PdfRow> rows, QString title = "Laporan Kas")
{
    TestEnv::get().notifier.showLoading();
    if (variant == 0)
        await(export_pdf::ExportPDF(headers, rows, title), 60000);
    else if (variant == 1)
        await(export_pdf_1::ExportPDF(headers, rows), 60000);
    else
        await(export_pdf_2::ExportPDF(headers, rows), 60000);
}

QString openedPdf()
{
    const QStringList opened = TestEnv::get().opener.opened;
    return opened.size() == 1 ? opened.first() : QString();
}

} // namespace

class TestExportPdf : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture::reset(); }

    void variants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("seven columns") << 0 << "Laporan Kas"
                                       << "Laporan Kas.pdf";
        QTest::newRow("seven columns, unsafe title") << 0 << "Kas/Bank 12:2026"
                                                     << "Kas_Bank 12_2026.pdf";
        QTest::newRow("stock movements") << 1 << "Laporan Mutasi Bahan"
                                         << "Laporan Mutasi Bahan.pdf";
        QTest::newRow("memorial") << 2 << "Laporan Memorial"
                                  << "Laporan Memorial.pdf";
    }
    void variants()
    {
        QFETCH(int, variant);
        QFETCH(QString, title);
        QFETCH(QString, file);
        exportVariant(variant, headersFor(variant), numberedRows(3, columnCount(variant)), title);

        auto &env = TestEnv::get();
        QVERIFY(env.notifier.toasts.isEmpty());
        QCOMPARE(env.notifier.open, 0);
        QCOMPARE(openedPdf(), fixture::documents() + "/" + file);
        QCOMPARE(readers::pdfPages(openedPdf()), 1);
        const QString text = readers::pdfText(openedPdf());
        QVERIFY(text.contains(title));
        for (const QString &h : headersFor(variant))
            QVERIFY2(text.contains(h), qPrintable(h));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < columnCount(variant); ++c)
                QVERIFY(text.contains(QString("r%1c%2").arg(r, 3, 10, QChar('0')).arg(c)));
    }

    // columns placed by their weights, each aligned as its variant says
    void columnsAndAlignments_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QString>("headerAlign"); // l, c, r per column
        QTest::addColumn<QString>("cellAlign");
        QTest::newRow("seven columns") << 0 << QList<double>{2, 2, 3, 3, 2, 1, 2} << "llllccr"
                                       << "llllcrr";
        QTest::newRow("stock movements") << 1 << QList<double>{2, 2, 4, 2} << "llll"
                                         << "llll";
        QTest::newRow("memorial") << 2 << QList<double>{2, 2, 4, 2, 2} << "lllll"
                                  << "lllll";
    }
    void columnsAndAlignments()
    {
        QFETCH(int, variant);
        QFETCH(QList<double>, weights);
        QFETCH(QString, headerAlign);
        QFETCH(QString, cellAlign);
        const int n = columnCount(variant);
        // a short and a long cell per column: aligned edges or centres must agree
        QVariantList shortCells, longCells;
        QStringList headers;
        for (int c = 0; c < n; ++c) {
            shortCells << QString("s%1").arg(c);
            longCells << QString("long%1").arg(c);
            headers << QString("H%1").arg(c);
        }
        exportVariant(variant, headers, {pdfRow(shortCells), pdfRow(longCells)});
        const QList<fixture::Word> words = fixture::pdfWords(openedPdf());

        const double left = 2 + 16, width = 595.28 - 4 - 32;
        double total = 0;
        for (double w : weights)
            total += w;
        double x = left;
        for (int c = 0; c < n; ++c) {
            const double colWidth = width * weights[c] / total;
            auto check = [&](QChar align, const fixture::Word &w, const char *what) {
                QVERIFY2(!w.text.isEmpty(), what);
                const double at = align == 'l' ? w.xMin : align == 'r' ? w.xMax : (w.xMin + w.xMax) / 2;
                const double expected = align == 'l' ? x : align == 'r' ? x + colWidth : x + colWidth / 2;
                QVERIFY2(
                    qAbs(at - expected) < 1.0,
                    qPrintable(
                        QString("%1 column %2: %3, expected %4").arg(what).arg(c).arg(at).arg(expected)));
            };
            check(headerAlign[c], fixture::word(words, QString("H%1").arg(c)), "header");
            check(cellAlign[c], fixture::word(words, QString("s%1").arg(c)), "short cell");
            check(cellAlign[c], fixture::word(words, QString("long%1").arg(c)), "long cell");
            x += colWidth;
        }
        // the title is centred across the page
        const fixture::Word t1 = fixture::word(words, "Laporan");
        QVERIFY(t1.yMin < fixture::word(words, "H0").yMin);
    }

    void longReportContinuesWithTitlesRepeated()
    {
        exportVariant(0, headersFor(0), numberedRows(200, 7));
        const QString path = openedPdf();
        QVERIFY(readers::pdfPages(path) >= 3);
        const QString text = readers::pdfText(path);
        const QStringList pages = fixture::pdfPageTexts(text);
        QCOMPARE(pages.size(), readers::pdfPages(path));
        for (const QString &page : pages)
            for (const QString &h : headersFor(0))
                QVERIFY2(page.contains(h), qPrintable(h));
        QVERIFY(pages.first().contains("Laporan Kas"));
        QCOMPARE(text.count("Laporan Kas"), 1);
        // every row once, in order, nothing cut off
        qsizetype at = -1;
        for (int r = 0; r < 200; ++r) {
            const QString first = QString("r%1c0").arg(r, 3, 10, QChar('0'));
            QCOMPARE(text.count(first), 1);
            const qsizetype pos = text.indexOf(first);
            QVERIFY(pos > at);
            at = pos;
            QVERIFY(text.contains(QString("r%1c6").arg(r, 3, 10, QChar('0'))));
        }
    }

    void cellText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QVariant("Kas kecil") << "Kas kecil";
        QTest::newRow("whole number") << QVariant(15000.0) << "15000";
        QTest::newRow("fraction") << QVariant(1500.5) << "1500.5";
        QTest::newRow("large number") << QVariant(123456789.0) << "123456789";
        QTest::newRow("integer") << QVariant(7) << "7";
        QTest::newRow("json number") << QVariant(QJsonValue(2.25)) << "2.25";
        QTest::newRow("missing") << QVariant() << "";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "";
        QTest::newRow("json null") << QVariant(QJsonValue()) << "";
    }
    void cellText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        // the row lacks the keys "d" to "g" altogether
        exportVariant(0, headersFor(0), {pdfRow({"kiri", value, "kanan"})});
        const QString text = readers::pdfText(openedPdf());
        QVERIFY(!text.contains("null"));
        const QStringList cells = fixture::columnsOfLine(text, "kiri");
        const QStringList expected =
            shown.isEmpty() ? QStringList{"kiri", "kanan"} : QStringList{"kiri", shown, "kanan"};
        QCOMPARE(cells, expected);
    }

    void longCellWraps()
    {
        QStringList words;
        for (int i = 0; i < 40; ++i)
            words << QString("kata%1").arg(i);
        exportVariant(0, headersFor(0), {pdfRow({"A", "B", words.join(' '), "D"}), pdfRow({"next"})});
        const QString text = readers::pdfText(openedPdf());
        for (const QString &w : words)
            QVERIFY2(text.contains(w), qPrintable(w));
        // the next row stands below the wrapped one
        QVERIFY(text.indexOf("next") > text.indexOf("kata39"));
    }

    // every line of a wrapped cell keeps the column's alignment: the right
    // edge of a right-aligned one, the centre of a centred one
    void wrappedLinesKeepTheirAlignment_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QChar>("align");
        QTest::newRow("centred") << 4 << QChar('c');
        QTest::newRow("right") << 6 << QChar('r');
    }
    void wrappedLinesKeepTheirAlignment()
    {
        QFETCH(int, column);
        QFETCH(QChar, align);
        const QStringList words{"w1satu", "w2dua",  "w3tiga",  "w4empat",
                                "w5lima", "w6enam", "w7tujuh", "w8delapan"};
        QVariantList cells(7, QString());
        cells[column] = words.join(' ');
        exportVariant(0, headersFor(0), {pdfRow(cells)});
        const QList<fixture::Word> found = fixture::pdfWords(openedPdf());
        // the cell's lines, each from its first to its last word
        QMap<double, std::pair<double, double>> lines;
        for (const QString &w : words) {
            const fixture::Word at = fixture::word(found, w);
            QVERIFY2(!at.text.isEmpty(), qPrintable(w));
            auto it = lines.find(at.yMin);
            if (it == lines.end())
                lines.insert(at.yMin, {at.xMin, at.xMax});
            else
                *it = {std::min(it->first, at.xMin), std::max(it->second, at.xMax)};
        }
        QVERIFY(lines.size() >= 3);
        const QList<double> weights{2, 2, 3, 3, 2, 1, 2};
        const double width = 595.28 - 4 - 32;
        double left = 2 + 16;
        for (int c = 0; c < column; ++c)
            left += width * weights[c] / 15;
        const double colWidth = width * weights[column] / 15;
        for (const auto &[from, to] : std::as_const(lines)) {
            const double at = align == 'r' ? to : (from + to) / 2;
            const double expected = align == 'r' ? left + colWidth : left + colWidth / 2;
            QVERIFY2(qAbs(at - expected) < 1.0, qPrintable(QString("%1, expected %2").arg(at).arg(expected)));
        }
    }

    void memorialTwiceLeavesSecond()
    {
        exportVariant(2, headersFor(2), {pdfRow({"pertama"})});
        exportVariant(2, headersFor(2), {pdfRow({"kedua"})});
        QCOMPARE(fixture::files(), QStringList{"Laporan Memorial.pdf"});
        const QString text = readers::pdfText(fixture::documents() + "/Laporan Memorial.pdf");
        QVERIFY(text.contains("kedua"));
        QVERIFY(!text.contains("pertama"));
    }

    void failureShowsError_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("headers");
        QTest::addColumn<QString>("documents");
        QTest::newRow("too few headers") << 0 << 6 << "ok";
        QTest::newRow("too few headers, memorial") << 2 << 4 << "ok";
        QTest::newRow("no documents folder") << 1 << 4 << "none";
        QTest::newRow("folder cannot be written") << 0 << 7 << "blocked";
    }
    void failureShowsError()
    {
        QFETCH(int, variant);
        QFETCH(int, headers);
        QFETCH(QString, documents);
        fixture::BlockedDocuments blocked;
        if (documents == "none")
            TestEnv::get().documents.unavailable = true;
        else if (documents == "blocked")
            services::setDocumentsFolder(&blocked);
        exportVariant(variant, headersFor(0).mid(0, headers), numberedRows(2, columnCount(variant)));
        EXPECT_EXPORT_FAILED();
        QVERIFY(fixture::files().isEmpty());
    }
};

PEMBELIAN_TEST_MAIN(TestExportPdf)
#include "test_export_pdf.moc"
