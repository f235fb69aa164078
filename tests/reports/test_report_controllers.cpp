#include "output/output_fixture.h"
#include "report_fixture.h"
#include "support/fake_server.h"

using namespace reports;
Q_DECLARE_METATYPE(DateSelection)

namespace {
struct Expected
{
    QString endpoint;
    QString pdfFile; // the PDF's title and file name
    QStringList headers;
    QStringList keys; // row key under each header
};

const QStringList kBookHeaders{"No Bukti", "Tanggal", "Keterangan", "Bacno", "Bnama", "Type", "Sub Total"};
const QStringList kBookKeys{"NO_BUKTI", "TGL", "KET", "BACNO", "BNAMA", "TYPE", "JUMLAH"};
const QStringList kPurchaseHeaders{"No Bukti",      "Tanggal", "Jatuh Tempo", "Kode Supplier",
                                   "Nama Supplier", "Kota",    "Sub Total"};
const QStringList kPurchaseKeys{"NO_BUKTI", "TGL", "JTEMPO", "KODES", "NAMAS", "KOTA", "TOTAL"};

Expected expected(Report r)
{
    switch (r) {
    case Report::Kas:
        return {"lap_kas", "Laporan Kas Masuk Keluar", kBookHeaders, kBookKeys};
    case Report::Bank:
        return {"lap_bank", "Laporan Bank Masuk Keluar", kBookHeaders, kBookKeys};
    case Report::Memo:
        return {"lap_memo",
                "Laporan Memorial",
                {"No Bukti", "Tanggal", "Keterangan", "Debet", "Kredit"},
                {"NO_BUKTI", "TGL", "KET", "DEBET", "KREDIT"}};
    case Report::Pobahan:
        return {"lap_pobahan", "Laporan Purchase Order Bahan", kPurchaseHeaders, kPurchaseKeys};
    case Report::Belibahan:
        return {"lap_belibahan", "Laporan Pembelian Bahan", kPurchaseHeaders, kPurchaseKeys};
    case Report::Thutbahan:
        return {"lap_thutbahan", "Laporan Transaksi Hutang Bahan", kPurchaseHeaders, kPurchaseKeys};
    case Report::Hutbahan:
        return {"lap_hutbahan",
                "Laporan Pembayaran Hutang Bahan",
                {"No Bukti", "Tanggal", "Kode Supplier", "Nama Supplier", "Alamat", "Kota", "Sub Total"},
                {"NO_BUKTI", "TGL", "KODES", "NAMAS", "ALAMAT", "KOTA", "TOTAL"}};
    case Report::Stockabahan:
        return {"lap_stockabahan",
                "Laporan Mutasi Bahan",
                {"No Bukti", "Tanggal", "Keterangan", "Total Qty"},
                {"NO_BUKTI", "TGL", "NOTES", "TOTAL_QTY"}};
    }
    return {};
}

// what the PDF prints for a key of row(i): dates as their local day, the rest as given
QString printed(const Row &row, const QString &key)
{
    if (key == "TGL" || key == "JTEMPO") {
        QDateTime dt = QDateTime::fromString(row.value(key).toString(), Qt::ISODateWithMs);
        const QDate d = row.value(key).toString().size() == 10
                            ? QDate::fromString(row.value(key).toString(), Qt::ISODate)
                            : dt.toLocalTime().date();
        return d.toString("dd/MM/yyyy");
    }
    return rowText(row, key);
}

// the line holding the column titles shows all of them, in order (two
// titles may stand one blank apart, so the line is not split)
bool headersInOrder(const QString &page, const QStringList &headers)
{
    for (const QString &line : page.split('\n')) {
        if (!line.contains(headers.first()))
            continue;
        qsizetype at = 0;
        for (const QString &h : headers) {
            at = line.indexOf(h, at);
            if (at < 0)
                return false;
            at += h.size();
        }
        return true;
    }
    return false;
}

void pickRange(LaporanController *c, QDate from, QDate to)
{
    c->onSelectionChanged(DateSelection::range(from, QDate()));
    c->onSelectionChanged(DateSelection::range(from, to));
}
} // namespace

class TestReportControllers : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;

private slots:
    void init()
    {
        fixture::reset();
        TestEnv::get().freshScope();
        TestEnv::get().clock.fixed = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
        server = std::make_unique<FakeServer>();
        server->useForClient();
    }
    void cleanup() { server.reset(); }

    void opensOnTodayAndSendsTheRange_data() { addReportRows(); }
    void opensOnTodayAndSendsTheRange()
    {
        QFETCH(int, report);
        const Expected e = expected(Report(report));
        LaporanController *c = controller(Report(report));
        QCOMPARE(c->kind().endpoint, e.endpoint);
        QCOMPARE(c->label, QString("Pilih tanggal"));
        QVERIFY(c->tglawal.isEmpty() && c->tglakhir.isEmpty());
        QVERIFY(c->rangeValid);
        QVERIFY(c->data_list().isEmpty());

        server->on(e.endpoint, FakeServer::Answer::rows(rows(3)));
        c->rangeValid = false; // opening leaves it as the last pick left it
        QSignalSpy changed(c, &Controller::changed);
        await(c->initData());
        QCOMPARE(c->label, QString("05/03/2024 - 05/03/2024"));
        QCOMPARE(c->tglawal, QString("2024-03-05"));
        QCOMPARE(c->tglakhir, QString("2024-03-05"));
        QVERIFY(!c->rangeValid);
        QCOMPARE(server->endpoints(), QStringList{e.endpoint});
        const FakeServer::Request sent = *server->last(e.endpoint);
        QCOMPARE(sent.keys(), (QStringList{"tgla", "tglb"}));
        QCOMPARE(sent.value("tgla"), QString("2024-03-05"));
        QCOMPARE(sent.value("tglb"), QString("2024-03-05"));
        QCOMPARE(c->data_list(), rows(3));
        QCOMPARE(changed.count(), 1);

        // a picked range is what the next load sends
        pickRange(c, QDate(2024, 2, 1), QDate(2024, 2, 15));
        await(c->select_data());
        QCOMPARE(server->last(e.endpoint)->value("tgla"), QString("2024-02-01"));
        QCOMPARE(server->last(e.endpoint)->value("tglb"), QString("2024-02-15"));
    }

    void picksChangeTheRange_data()
    {
        QTest::addColumn<DateSelection>("pick");
        QTest::addColumn<bool>("notifies");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("rangeValid");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QString kept = "05/03/2024 - 05/03/2024";
        QTest::newRow("both ends") << DateSelection::range({2024, 2, 1}, {2024, 2, 15}) << true
                                   << "01/02/2024 - 15/02/2024" << true << "2024-02-01"
                                   << "2024-02-15";
        QTest::newRow("start only") << DateSelection::range({2024, 2, 1}, {}) << true
                                    << "01/02/2024 - 01/02/2024" << false << "2024-03-05"
                                    << "2024-03-05";
        QTest::newRow("no value") << DateSelection::none() << false << kept << true << "2024-03-05"
                                  << "2024-03-05";
        QTest::newRow("single date") << DateSelection::single({2024, 2, 1}) << true << kept << false
                                     << "2024-03-05"
                                     << "2024-03-05";
        QTest::newRow("several dates")
            << DateSelection{DateSelection::Kind::Multiple, {2024, 2, 1}, {2024, 2, 3}} << true << kept
            << false << "2024-03-05"
            << "2024-03-05";
    }
    void picksChangeTheRange()
    {
        QFETCH(DateSelection, pick);
        QFETCH(bool, notifies);
        QFETCH(QString, label);
        QFETCH(bool, rangeValid);
        QFETCH(QString, from);
        QFETCH(QString, to);
        LaporanController *c = controller(Report::Kas);
        await(c->initData());
        server->clearRequests();
        QSignalSpy changed(c, &Controller::changed);
        c->onSelectionChanged(pick);
        QCOMPARE(changed.count(), notifies ? 1 : 0);
        QCOMPARE(c->label, label);
        QCOMPARE(c->rangeValid, rangeValid);
        QCOMPARE(c->tglawal, from);
        QCOMPARE(c->tglakhir, to);
        QVERIFY(server->requests().isEmpty()); // a pick loads nothing
    }

    // the opening load answers late, the picked range's at once: the picked range's rows stay
    void theNewestRangeWins_data() { addReportRows(); }
    void theNewestRangeWins()
    {
        QFETCH(int, report);
        LaporanController *c = controller(Report(report));
        server->on(c->kind().endpoint, [](const FakeServer::Request &r) {
            if (r.value("tgla") == "2024-03-05")
                return FakeServer::Answer::rows(rows(2, 0)).after(300);
            return FakeServer::Answer::rows(rows(3, 10));
        });
        QCoro::Task<void> opening = c->initData();
        pickRange(c, QDate(2024, 2, 1), QDate(2024, 2, 15));
        QCoro::Task<void> picked = c->select_data();
        await(std::move(picked));
        QCOMPARE(c->data_list(), rows(3, 10));
        const int version = c->dataVersion();
        await(std::move(opening));
        QCOMPARE(c->data_list(), rows(3, 10));
        QCOMPARE(c->dataVersion(), version);
        QCOMPARE(c->label, QString("01/02/2024 - 15/02/2024"));
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    // a failed load keeps the rows, and the date box goes back to their range
    void aFailedLoadKeepsTheRowsUnderTheirOwnRange_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("failure"); // 0 not JSON, 1 no "data" list, 2 no server
        const char *names[] = {"kas",       "bank",      "memo",     "pobahan",
                               "belibahan", "thutbahan", "hutbahan", "stockabahan"};
        for (Report r : laporan::all())
            QTest::addRow("%s, not JSON", names[int(r)]) << int(r) << 0;
        QTest::newRow("kas, no data list") << int(Report::Kas) << 1;
        QTest::newRow("memo, no server") << int(Report::Memo) << 2;
    }
    void aFailedLoadKeepsTheRowsUnderTheirOwnRange()
    {
        QFETCH(int, report);
        QFETCH(int, failure);
        LaporanController *c = controller(Report(report));
        const QString endpoint = c->kind().endpoint;
        server->once(endpoint, FakeServer::Answer::rows(rows(4)));
        await(c->initData());
        QCOMPARE(c->data_list(), rows(4));

        if (failure == 0)
            server->on(endpoint,
                       FakeServer::Answer::raw(500, "text/html", "<html>Internal Server Error</html>"));
        else if (failure == 1)
            server->on(endpoint,
                       FakeServer::Answer::raw(200, "application/json", R"({"error":"bad range"})"));
        else
            server.reset();
        pickRange(c, QDate(2024, 2, 1), QDate(2024, 2, 15));
        QCOMPARE(c->label, QString("01/02/2024 - 15/02/2024"));
        QSignalSpy changed(c, &Controller::changed);
        const int version = c->dataVersion();
        await(c->select_data(), 40000);

        QCOMPARE(c->data_list(), rows(4));
        QCOMPARE(c->dataVersion(), version);
        QCOMPARE(c->label, QString("05/03/2024 - 05/03/2024"));
        QCOMPARE(c->tglawal, QString("2024-03-05"));
        QCOMPARE(c->tglakhir, QString("2024-03-05"));
        QVERIFY(c->rangeValid);
        QCOMPARE(c->filter_tanggalController->start(), QDate(2024, 3, 5));
        QCOMPARE(c->filter_tanggalController->end(), QDate(2024, 3, 5));
        QCOMPARE(changed.count(), 1);
        auto &n = TestEnv::get().notifier;
        QCOMPARE(n.toasts.size(), 1);
        QCOMPARE(n.lastToast().title, QString("Error"));
        QVERIFY(!n.lastToast().message.isEmpty());
        QVERIFY(!n.lastToast().success);
    }

    void aFailedFirstLoadNamesNoRange()
    {
        LaporanController *c = controller(Report::Pobahan);
        server->on(c->kind().endpoint, FakeServer::Answer::raw(502, "text/plain", "Bad Gateway"));
        await(c->initData());
        QVERIFY(c->data_list().isEmpty());
        QCOMPARE(c->label, QString("Pilih tanggal"));
        QCOMPARE(TestEnv::get().notifier.lastToast().title, QString("Error"));
        // a later load that answers fills the report as usual
        server->on(c->kind().endpoint, FakeServer::Answer::rows(rows(2)));
        await(c->initData());
        QCOMPARE(c->data_list(), rows(2));
        QCOMPARE(c->label, QString("05/03/2024 - 05/03/2024"));
    }

    // the PDF, read back: title, the report's headers, every row's values under them, nothing else
    void pdfOfEachReport_data() { addReportRows(); }
    void pdfOfEachReport()
    {
        QFETCH(int, report);
        const Expected e = expected(Report(report));
        LaporanController *c = controller(Report(report));
        Rows data = rows(5);
        Row sparse = row(7);
        for (const QString &k : e.keys.mid(2, 1) + QStringList{"KOTA", "ALAMAT", "NOTES"})
            sparse.remove(k); // missing values print as empty cells
        sparse.insert("KET", QJsonValue::Null);
        data.append(sparse);
        c->assignRows(data);

        await(exportNamed(Report(report)), 60000);
        auto &env = TestEnv::get();
        QVERIFY(env.notifier.toasts.isEmpty());
        QCOMPARE(env.notifier.shows, 1);
        QCOMPARE(env.notifier.open, 0);
        const QString path = fixture::documents() + "/" + e.pdfFile + ".pdf";
        QCOMPARE(env.opener.opened, QStringList{path});
        QCOMPARE(fixture::files(), QStringList{e.pdfFile + ".pdf"});
        QCOMPARE(readers::pdfPages(path), 1);
        const QString text = readers::pdfText(path);
        QVERIFY(text.contains(e.pdfFile));
        QVERIFY(headersInOrder(text, e.headers));
        for (int i = 0; i < 5; ++i) {
            QStringList cells;
            for (const QString &k : e.keys)
                cells << printed(data.at(i), k);
            QCOMPARE(fixture::columnsOfLine(text, QString("NO_BUKTI-%1").arg(i)), cells);
        }
        for (const QString &k : textKeys())
            if (!e.keys.contains(k))
                QVERIFY2(!text.contains(k + "-"), qPrintable(k)); // keys of other reports stay out
        QVERIFY(text.contains("NO_BUKTI-7"));
        QVERIFY(!text.contains("null", Qt::CaseInsensitive));
        QVERIFY(!text.contains("T17:00"));
    }

    // 100 rows run onto further pages, each opening with the column titles
    void aLongReportContinuesOnFurtherPages_data()
    {
        QTest::addColumn<int>("report");
        QTest::newRow("seven columns") << int(Report::Hutbahan);
        QTest::newRow("memorial") << int(Report::Memo);
        QTest::newRow("stock movements") << int(Report::Stockabahan);
    }
    void aLongReportContinuesOnFurtherPages()
    {
        QFETCH(int, report);
        const Expected e = expected(Report(report));
        controller(Report(report))->assignRows(rows(100));
        await(exportNamed(Report(report)), 60000);
        const QString path = fixture::documents() + "/" + e.pdfFile + ".pdf";
        QVERIFY(QFile::exists(path));
        const QStringList pages = fixture::pdfPageTexts(readers::pdfText(path));
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QCOMPARE(readers::pdfPages(path), pages.size());
        for (const QString &page : pages)
            QVERIFY(headersInOrder(page, e.headers));
        const QString all = pages.join('\n');
        for (int i = 0; i < 100; ++i) {
            const QRegularExpression number(QString("\\bNO_BUKTI-%1\\b").arg(i));
            QCOMPARE(all.count(number), 1);
        }
        // in order: row 99 on the last page
        QVERIFY(pages.last().contains("NO_BUKTI-99"));
        QVERIFY(pages.first().contains("NO_BUKTI-0"));
    }

    void anEmptyReportWritesNothing_data() { addReportRows(); }
    void anEmptyReportWritesNothing()
    {
        QFETCH(int, report);
        await(exportNamed(Report(report)));
        auto &env = TestEnv::get();
        QCOMPARE(env.notifier.toasts.size(), 1);
        QCOMPARE(env.notifier.lastToast().title, QString("Tidak ada data untuk di export"));
        QCOMPARE(env.notifier.lastToast().message, QString());
        QVERIFY(!env.notifier.lastToast().success);
        QCOMPARE(env.notifier.shows, 0);
        QVERIFY(fixture::files().isEmpty());
        QVERIFY(env.opener.opened.isEmpty());
    }

    void aFailedWriteClosesTheOverlayWithError_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("noFolder");
        QTest::newRow("kas, folder cannot be made") << int(Report::Kas) << false;
        QTest::newRow("memo, no documents folder") << int(Report::Memo) << true;
    }
    void aFailedWriteClosesTheOverlayWithError()
    {
        QFETCH(int, report);
        QFETCH(bool, noFolder);
        fixture::BlockedDocuments blocked;
        if (noFolder)
            TestEnv::get().documents.unavailable = true;
        else
            services::setDocumentsFolder(&blocked);
        controller(Report(report))->assignRows(rows(3));
        await(exportNamed(Report(report)));
        QCOMPARE(TestEnv::get().notifier.shows, 1);
        EXPECT_EXPORT_FAILED();
        services::setDocumentsFolder(&TestEnv::get().documents);
    }

    // rows that arrive while the PDF is written do not change it
    void thePdfHoldsTheRowsOfTheMomentOfCetak()
    {
        LaporanController *c = controller(Report::Belibahan);
        c->assignRows(rows(2));
        QCoro::Task<void> writing = c->proses_export();
        c->assignRows(rows(2, 20));
        await(std::move(writing), 60000);
        const QString text = readers::pdfText(fixture::documents() + "/Laporan Pembelian Bahan.pdf");
        QVERIFY(text.contains("NO_BUKTI-1"));
        QVERIFY(!text.contains("NO_BUKTI-20"));
    }
};

PEMBELIAN_TEST_MAIN(TestReportControllers)
#include "test_report_controllers.moc"
