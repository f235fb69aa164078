#include "config/config.h"
#include "output_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

namespace {

ExcelRow row(const QStringList &values)
{
    ExcelRow r;
    for (qsizetype i = 0; i < values.size(); ++i)
        r.append({QString(QChar(char16_t(u'a' + i))), values.at(i)});
    return r;
}

// the caller shows the overlay just before the call; the writer closes it
void run(const std::function<QCoro::Task<void>()> &export_)
{
    TestEnv::get().notifier.showLoading();
    await(export_(), 30000);
}

QJsonObject openedBook()
{
    auto &env = TestEnv::get();
    if (env.opener.opened.size() != 1)
        return {};
    return readers::xlsx(env.opener.opened.first());
}

QJsonObject cell(const QJsonObject &book, const QString &ref)
{
    return book["cells"].toObject()[ref].toObject();
}

} // namespace

class TestExcel : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture::reset(); }

    // A file written whole but with nothing to open it says where it was saved
    // (every export ends the same way; the spreadsheet stands for them).
    void savedButNotOpenedSaysWhere()
    {
        auto &env = TestEnv::get();
        env.opener.fails = true;
        run([&] { return config::createExcel({"No Bukti"}, {row({"PO2612BH-1"})}, "Data PO Bahan"); });
        const QString path = fixture::documents() + "/Data PO Bahan.xlsx";
        QCOMPARE(env.opener.opened, QStringList{path});
        QCOMPARE(env.notifier.toasts.size(), 1);
        QCOMPARE(env.notifier.lastToast().title, QString("Error"));
        QCOMPARE(env.notifier.lastToast().message, "File tersimpan di " + path + ", tetapi tidak dapat dibuka");
        QVERIFY(!env.notifier.lastToast().success);
        QCOMPARE(env.notifier.open, 0);
        QCOMPARE(readers::xlsx(path)["sheets"].toInt(), 1);
    }

    void listLayout()
    {
        const QStringList headers{"No Bukti", "Tanggal", "Supplier", "Nama",
                                  "Total",    "Notes",   "Posted",   "User"};
        // the second row carries one value more than there are headers
        const QList<ExcelRow> rows{
            row({"PO2612BH-1", "15/12/2026", "S01", "PT Satu", "15000", "n", "0", "admin"}),
            row({"PO2612BH-2", "16/12/2026", "S02", "PT Dua", "2500.5", "", "1", "admin", "extra"})};
        run([&] { return config::createExcel(headers, rows, "Data PO Bahan"); });

        auto &env = TestEnv::get();
        QVERIFY(env.notifier.toasts.isEmpty());
        QCOMPARE(env.notifier.open, 0);
        QCOMPARE(env.opener.opened, QStringList{fixture::documents() + "/Data PO Bahan.xlsx"});
        const QJsonObject book = openedBook();
        QCOMPARE(book["sheets"].toInt(), 1);
        // an absent showGridLines (null here) means shown
        QVERIFY(book["gridlines"].isNull() || book["gridlines"].toBool());

        QCOMPARE(cell(book, "A1")["value"].toString(), QString("Data PO Bahan"));
        QCOMPARE(cell(book, "A1")["size"].toDouble(), 14.0);
        for (int i = 0; i < headers.size(); ++i) {
            const QJsonObject h = cell(book, QString(QChar('A' + i)) + "2");
            QCOMPARE(h["value"].toString(), headers[i]);
            QCOMPARE(h["bold"].toBool(), true);
            QCOMPARE(h["size"].toDouble(), 12.0);
            QCOMPARE(h["color"].toString(), QString("FFFFFFFF"));
            QCOMPARE(h["fill"].toString(), QString("FF1CAF82"));
            QCOMPARE(h["halign"].toString(), QString("center"));
        }
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QJsonObject d = cell(book, QString(QChar('A' + c)) + QString::number(3 + r));
                QCOMPARE(d["value"].toString(), rows[r][c].second.isEmpty() ? QString() : rows[r][c].second);
                QCOMPARE(d["bold"].toBool(), false);
                QCOMPARE(d["size"].toDouble(), 10.0);
            }
        }
        QCOMPARE(cell(book, "I4")["value"].toString(), QString("extra"));
        QCOMPARE(book["max_row"].toInt(), 4);
    }

    void columnWidths()
    {
        run([&] { return config::createExcel({"A"}, {}, "Lebar"); });
        const QJsonObject widths = openedBook()["widths"].toObject();
        const double expected[] = {16.82, 18.82, 13.82, 13.2,  13.2,  10.73,
                                   10.82, 10.46, 15.46, 15.46, 20.46, 10.46};
        for (int i = 0; i < 12; ++i) {
            const QString col(QChar('A' + i));
            QVERIFY2(widths.contains(col), qPrintable(col));
            // the file stores the width with the cell padding (5 of 7 pixels a
            // character); what the user sees is within one pixel of the asked one
            const double shown = widths[col].toDouble() - 5.0 / 7.0;
            QVERIFY2(qAbs(shown - expected[i]) <= 1.0 / 7.0,
                     qPrintable(QString("%1: %2").arg(col).arg(widths[col].toDouble())));
        }
    }

    void emptyList()
    {
        run([&] { return config::createExcel({"No", "Nama"}, {}, "Kosong"); });
        const QJsonObject book = openedBook();
        QCOMPARE(book["max_row"].toInt(), 2);
        QCOMPARE(cell(book, "B2")["value"].toString(), QString("Nama"));
    }

    void documentRows_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("footerRow");
        QTest::newRow("no lines") << 0 << 5;
        QTest::newRow("three lines") << 3 << 8;
    }
    void documentRows()
    {
        QFETCH(int, lines);
        QFETCH(int, footerRow);
        const QStringList header1{"No Bukti", "Tanggal", "Supplier", "Notes", "Total", "User"};
        const QStringList header2{"Kode", "Nama", "Satuan", "Qty", "Harga", "Total"};
        QList<ExcelRow> rows2;
        for (int i = 0; i < lines; ++i)
            rows2.append(row({QString("B%1").arg(i), "Barang", "PCS", "2", "100", "200"}));
        run([&] {
            return config::createExcel2(header1, header2,
                                        {row({"PO-1", "15/12/2026", "S01", "", "600", "admin"})}, rows2,
                                        {"", "", "", "Total", "", "600"}, "PO-1");
        });

        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        const QJsonObject book = openedBook();
        QCOMPARE(cell(book, "A1")["value"].toString(), QString("PO-1"));
        QCOMPARE(cell(book, "A2")["value"].toString(), QString("No Bukti"));
        QCOMPARE(cell(book, "A3")["value"].toString(), QString("PO-1"));
        QCOMPARE(cell(book, "A3")["size"].toDouble(), 12.0);
        QCOMPARE(cell(book, "A4")["value"].toString(), QString("Kode"));
        QCOMPARE(cell(book, "A4")["fill"].toString(), QString("FF1CAF82"));
        for (int i = 0; i < lines; ++i) {
            const QJsonObject d = cell(book, "A" + QString::number(5 + i));
            QCOMPARE(d["value"].toString(), QString("B%1").arg(i));
            QCOMPARE(d["size"].toDouble(), 12.0);
            QCOMPARE(d["bold"].toBool(), false);
        }
        const QString fr = QString::number(footerRow);
        QCOMPARE(cell(book, "D" + fr)["value"].toString(), QString("Total"));
        QCOMPARE(cell(book, "F" + fr)["value"].toString(), QString("600"));
        // empty footer texts are styled cells too
        for (const char *col : {"A", "D"}) {
            const QJsonObject f = cell(book, col + fr);
            QCOMPARE(f["bold"].toBool(), true);
            QCOMPARE(f["size"].toDouble(), 12.0);
            QCOMPARE(f["fill"].toString(), QString("FFBFBFBF"));
            QCOMPARE(f["color"].toString(), QString("FFFFFFFF"));
            QCOMPARE(f["halign"].toString(), QString("center"));
        }
        QCOMPARE(book["max_row"].toInt(), footerRow);
    }

    // server rows and a mapping: each row's cells are made once, in order,
    // on the writer's thread, and land where made rows would
    void rowsMadeByTheWriter_data()
    {
        QTest::addColumn<bool>("document");
        QTest::newRow("list") << false;
        QTest::newRow("document lines") << true;
    }
    void rowsMadeByTheWriter()
    {
        QFETCH(bool, document);
        Rows source;
        for (int i = 0; i < 3; ++i)
            source.append(QJsonObject{{"NO_BUKTI", QString("PO-%1").arg(i)}, {"TOTAL", 1500.5 * i}});
        QList<QThread *> threads;
        QStringList seen;
        ExcelCells cells = [&](const Row &r) {
            threads.append(QThread::currentThread());
            seen.append(rowText(r, "NO_BUKTI"));
            return QStringList{rowText(r, "NO_BUKTI"), rowText(r, "TOTAL")};
        };
        if (document)
            run([&] {
                return config::createExcel2({"No"}, {"Bukti", "Total"}, {row({"DOC"})}, source, cells,
                                            {"Jumlah", "3001.5"}, "Dokumen");
            });
        else
            run([&] { return config::createExcel({"Bukti", "Total"}, source, cells, "Daftar"); });

        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        QCOMPARE(seen, (QStringList{"PO-0", "PO-1", "PO-2"}));
        for (QThread *t : threads)
            QVERIFY(t != QThread::currentThread());
        const QJsonObject book = openedBook();
        const int first = document ? 5 : 3;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(cell(book, "A" + QString::number(first + i))["value"].toString(),
                     QString("PO-%1").arg(i));
            QCOMPARE(cell(book, "B" + QString::number(first + i))["value"].toString(),
                     i ? QString::number(1500.5 * i) : QString("0"));
            QCOMPARE(cell(book, "A" + QString::number(first + i))["size"].toDouble(), document ? 12.0 : 10.0);
        }
        if (document)
            QCOMPARE(cell(book, "A8")["value"].toString(), QString("Jumlah"));
        QCOMPARE(book["max_row"].toInt(), document ? 8 : 5);
    }

    void cellsStayText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("formula") << "=1+1";
        QTest::newRow("leading zeros") << "007";
        QTest::newRow("exponent") << "1e5";
        QTest::newRow("boolean") << "TRUE";
        QTest::newRow("markup") << "<b>&amp;</b>";
        QTest::newRow("non-ascii") << QString::fromUtf8("Rp 1.500 — café");
    }
    void cellsStayText()
    {
        QFETCH(QString, value);
        run([&] { return config::createExcel({"H"}, {row({value})}, "Teks"); });
        const QJsonObject c = cell(openedBook(), "A3");
        QCOMPARE(c["value"].toString(), value);
        QCOMPARE(c["type"].toString(), QString("s"));
    }

    void secondExportReplacesFirst()
    {
        run([&] { return config::createExcel({"H"}, {row({"first"})}, "Sama"); });
        run([&] { return config::createExcel({"H"}, {row({"second"}), row({"more"})}, "Sama"); });
        QCOMPARE(fixture::files(), QStringList{"Sama.xlsx"});
        const QJsonObject book = readers::xlsx(fixture::documents() + "/Sama.xlsx");
        QCOMPARE(cell(book, "A3")["value"].toString(), QString("second"));
        QCOMPARE(cell(book, "A4")["value"].toString(), QString("more"));
    }

    void titleBecomesSafeFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("slash") << "PO/12/2026"
                               << "PO_12_2026.xlsx";
        QTest::newRow("parent") << "../../keluar"
                                << "_.._keluar.xlsx";
        QTest::newRow("only dots") << ".."
                                   << "_.xlsx";
        QTest::newRow("hidden") << ".rahasia"
                                << "rahasia.xlsx";
        QTest::newRow("refused characters") << "a\\b:c*d?e\"f<g>h|i"
                                            << "a_b_c_d_e_f_g_h_i.xlsx";
        QTest::newRow("control") << QString("tab\there\nnew") << "tab_here_new.xlsx";
    }
    void titleBecomesSafeFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        run([&] { return config::createExcel({"H"}, {}, title); });
        QCOMPARE(TestEnv::get().opener.opened, QStringList{fixture::documents() + "/" + file});
        QCOMPARE(fixture::files(), QStringList{file});
        // the title inside the file stays as given
        QCOMPARE(cell(openedBook(), "A1")["value"].toString(), title);
    }

    void failureShowsError_data()
    {
        QTest::addColumn<QString>("documents"); // "none", "blocked" or "ok"
        QTest::addColumn<bool>("document");     // createExcel2 instead of createExcel
        QTest::addColumn<QString>("cell");
        QTest::newRow("no documents folder") << "none" << false << "x";
        QTest::newRow("folder cannot be made") << "blocked" << false << "x";
        QTest::newRow("folder is a file") << "file" << true << "x";
        QTest::newRow("cell too long") << "ok" << false << QString(40000, 'x');
        QTest::newRow("document, cell too long") << "ok" << true << QString(40000, 'x');
    }
    void failureShowsError()
    {
        QFETCH(QString, documents);
        QFETCH(bool, document);
        QFETCH(QString, cell);
        fixture::BlockedDocuments blocked(documents == "file" ? QString() : QStringLiteral("docs"));
        if (documents == "none")
            TestEnv::get().documents.unavailable = true;
        else if (documents != "ok")
            services::setDocumentsFolder(&blocked);

        if (document)
            run([&] {
                return config::createExcel2({"H"}, {"H"}, {row({"a"})}, {row({cell})}, {"f"}, "Gagal");
            });
        else
            run([&] { return config::createExcel({"H"}, {row({cell})}, "Gagal"); });
        EXPECT_EXPORT_FAILED();
        QVERIFY(fixture::files().isEmpty());
    }

    void failureLeavesEarlierFile()
    {
        run([&] { return config::createExcel({"H"}, {row({"kept"})}, "Tetap"); });
        fixture::reset();
        QFile::copy(QFINDTESTDATA("test_excel.cpp"), fixture::documents() + "/Tetap.xlsx");
        const QByteArray before = [] {
            QFile f(fixture::documents() + "/Tetap.xlsx");
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        run([&] { return config::createExcel({"H"}, {row({QString(40000, 'x')})}, "Tetap"); });
        EXPECT_EXPORT_FAILED();
        QFile f(fixture::documents() + "/Tetap.xlsx");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

PEMBELIAN_TEST_MAIN(TestExcel)
#include "test_excel.moc"
