// Payable payments against the scripted REST server: what is posted in which
// order, how a stored payment reads back, and what the user is told.
#include "core/prefs.h"
#include "payables_fixture.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "view/document/document_look.h"
#include "view/hutbahan/add_hutbahan_screen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using Answer = FakeServer::Answer;

namespace {
const QStringList kHeaderKeys{"NO_BUKTI", "TGL",   "PER",   "KODES", "NAMAS", "ALAMAT",
                              "KOTA",     "NOTES", "BAYAR", "TOTAL", "FLAG",  "USRNM"};
const QStringList kLineKeys{"REC", "NO_BUKTI", "NO_BELI", "NOTES", "TOTAL", "BAYAR", "FLAG", "PER"};

// a payment of the register, as tampil_hut_bahan lists it
Row paymentRow(const QString &number, int posted = 0)
{
    return Row{{"NO_ID", 3},       {"NO_BUKTI", number}, {"TGL", "2026-11-20T17:00:00.000Z"},
               {"KODES", "S07"},   {"NAMAS", "PT Baja"}, {"ALAMAT", "Jl. Industri 2"},
               {"KOTA", "Bekasi"}, {"NOTES", "lama"},    {"BAYAR", 500000},
               {"TOTAL", 1750000}, {"POSTED", posted},   {"PER", "10/2026"},
               {"USRNM", "sari"}};
}

// its lines as select_detail gives them back from "hutd"
QJsonArray storedLines()
{
    return {QJsonObject{{"NO_ID", 5},
                        {"NO_FAKTUR", "BL2611BH-1"},
                        {"URAIAN", "kayu jati"},
                        {"TOTAL", "1500000.00"},
                        {"BAYAR", 500000}},
            QJsonObject{{"NO_ID", 6},
                        {"NO_FAKTUR", "BL2611BH-2"},
                        {"URAIAN", QJsonValue()},
                        {"TOTAL", 250000},
                        {"BAYAR", "0"}}};
}
} // namespace

class TestHutbahanDocuments : public QObject
{
    Q_OBJECT
    FakeServer *server = nullptr;
    PrintRecorder printer;
    HutbahanController *c = nullptr;
    RecordingNotifier &notes() { return TestEnv::get().notifier; }

    int field(const char *name) const { return c->lines()->field(QString::fromLatin1(name)); }
    void typeAmount(int line, const char *name, const QString &typed)
    {
        c->lines()->setText(line, field(name), typed);
    }
    // the payment of the form: a supplier and two purchases, amounts paid typed
    void fillForm(const QString &number)
    {
        c->nobuktiController->setText(number);
        c->setTgl(QDate(2026, 12, 10));
        c->kodesController->setText("S01");
        c->namasController->setText("Toko & Sons");
        c->alamatController->setText("Jl. Merdeka 1");
        c->kotaController->setText("Bandung");
        c->lines()->clear();
        c->addKeranjang(purchase("BL2612BH-1", 1500000, "kayu"));
        c->addKeranjang(purchase("BL2612BH-2", "250000.00", QJsonValue(), 2));
        typeAmount(0, "BAYAR", "Rp 1.000.000");
        typeAmount(1, "BAYAR", "250000");
    }
    QStringList writes() const
    {
        QStringList out = server->endpoints();
        out.removeAll("check_nobukti");
        return out;
    }
    QString documentsFile(const QString &title) const
    {
        return QDir(TestEnv::get().documents.path()).filePath(title + ".xlsx");
    }

private slots:
    void init()
    {
        server = new FakeServer(this);
        server->useForClient();
        prefs::setValue("periode", "11/2026");
        freshRun();
        c = ctrl<HutbahanController>();
        printer.jobs = 0;
        services::setPrintService(&printer);
    }
    void cleanup()
    {
        services::setPrintService(nullptr);
        delete server;
        server = nullptr;
        prefs::remove("periode");
    }

    void newPaymentPostsHeaderThenLines()
    {
        fillForm("HUT2612BH-4");
        QVERIFY(await(c->saveHutbahan()));

        QCOMPARE(server->endpoints(), (QStringList{"check_nobukti", "tambah_header_hut_bahan",
                                                   "tambah_detail_hut_bahan", "tambah_detail_hut_bahan"}));
        QCOMPARE(server->last("check_nobukti")->form,
                 (Form{{"cari", "HUT2612BH-4"}, {"kolom", "NO_BUKTI"}, {"tabel", "hut"}}));
        const Form head = server->last("tambah_header_hut_bahan")->form;
        QCOMPARE(formKeys(head), kHeaderKeys);
        QCOMPARE(formValues(head),
                 (QStringList{"HUT2612BH-4", "2026-12-10", "11/2026", "S01", "Toko & Sons", "Jl. Merdeka 1",
                              "Bandung", "", "1250000.0", "1750000.0", "PH", "budi"}));
        const auto lines = server->requests("tambah_detail_hut_bahan");
        QCOMPARE(formKeys(lines[0].form), kLineKeys);
        QCOMPARE(formValues(lines[0].form), (QStringList{"1", "HUT2612BH-4", "BL2612BH-1", "kayu",
                                                         "1500000.0", "1000000.0", "PH", "11/2026"}));
        // a purchase without a note sends the empty text, never "null"
        QCOMPARE(formValues(lines[1].form), (QStringList{"2", "HUT2612BH-4", "BL2612BH-2", "", "250000.0",
                                                         "250000.0", "PH", "11/2026"}));
        QCOMPARE(notes().open, 0);
        QVERIFY(notes().toasts.isEmpty());
    }

    void takenNumberIsRefused()
    {
        fillForm("HUT2612BH-1");
        server->on("check_nobukti", Answer::rows(Rows{Row{{"NO_BUKTI", "HUT2612BH-1"}}}));
        QVERIFY(!await(c->saveHutbahan()));
        QVERIFY(toasted("Peringatan !", "No bukti 'HUT2612BH-1' sudah ada"));
        QVERIFY(writes().isEmpty());
        QCOMPARE(notes().open, 0);
    }

    // an opened payment reads its purchases back from NO_FAKTUR and URAIAN;
    // the edit replaces its lines and keeps its own period
    void editReadsTheLinesBackAndReplacesThem()
    {
        server->on("select_detail", Answer::rows(storedLines()));
        server->on("cari_beli_bahan",
                   Answer::rows(Rows{purchase("BL2611BH-1", 1500000), purchase("BL2611BH-3", 9)}));
        await(c->initData_editHutbahan(paymentRow("HUT2611BH-2")));

        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "HUT2611BH-2"}, {"kolom", "NO_BUKTI"}, {"tabel", "hutd"}}));
        // editing offers every purchase
        QCOMPARE(server->last("cari_beli_bahan")->form, (Form{{"cari", ""}}));
        QCOMPARE(server->count("cari_beli_bahan_hut"), 0);
        QCOMPARE(c->beliList().size(), 2);
        DocumentLines *l = c->data_beli_keranjang();
        QCOMPARE(l->size(), 2);
        QCOMPARE(l->text(0, field("NO_BELI")), QString("BL2611BH-1"));
        QCOMPARE(l->text(0, field("NOTES")), QString("kayu jati"));
        QCOMPARE(l->text(1, field("NOTES")), QString());
        QCOMPARE(c->sumTotal(), 1750000.0);
        QCOMPARE(c->sumBayar(), 500000.0);
        QCOMPARE(c->bayarController->text(), QString("500000"));
        QCOMPARE(c->notesController->text(), QString("lama"));
        // the date of a zoned text is the local one
        QCOMPARE(c->tgl(), QDate(2026, 11, 21));
        QCOMPARE(c->tglController->text(), QString("21-11-2026"));

        typeAmount(1, "BAYAR", "100000");
        server->clearRequests();
        QVERIFY(await(c->editHutbahan()));
        QCOMPARE(server->endpoints(), (QStringList{"hapus_detail", "edit_header_hut_bahan",
                                                   "tambah_detail_hut_bahan", "tambah_detail_hut_bahan"}));
        QCOMPARE(server->last("hapus_detail")->form,
                 (Form{{"no_bukti", "HUT2611BH-2"}, {"kolom", "NO_BUKTI"}, {"tabel", "hutd"}}));
        const Form head = server->last("edit_header_hut_bahan")->form;
        QCOMPARE(formKeys(head), kHeaderKeys);
        QCOMPARE(formValues(head),
                 (QStringList{"HUT2611BH-2", "2026-11-21", "10/2026", "S07", "PT Baja", "Jl. Industri 2",
                              "Bekasi", "lama", "600000.0", "1750000.0", "PH", "budi"}));
        const auto lines = server->requests("tambah_detail_hut_bahan");
        QCOMPARE(formValues(lines[1].form), (QStringList{"2", "HUT2611BH-2", "BL2611BH-2", "", "250000.0",
                                                         "100000.0", "PH", "10/2026"}));
        QVERIFY(toasted("Success !", "Berhasil mengedit data"));
    }

    // until the stored lines are read whole, "Simpan" is refused
    void failedLineReadBlocksTheSave_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << "500";
        QTest::newRow("a line of the wrong kind") << "bad line";
    }
    void failedLineReadBlocksTheSave()
    {
        QFETCH(QString, failure);
        if (failure == "500") {
            server->on("select_detail", Answer::raw(500, "text/html", "<h1>down</h1>"));
        } else {
            QJsonArray lines = storedLines();
            lines.append(QJsonObject{{"NO_ID", 7}, {"NO_FAKTUR", "BL-9"}, {"TOTAL", "satu juta"}});
            server->on("select_detail", Answer::rows(lines));
        }
        await(c->initData_editHutbahan(paymentRow("HUT2611BH-2")));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(!notes().lastToast().success);
        QCOMPARE(c->lines()->size(), 0); // whole or not at all
        server->clearRequests();
        QVERIFY(!await(c->editHutbahan()));
        QCOMPARE(notes().lastToast().message, QString("Data belum selesai dimuat"));
        QVERIFY(server->requests().isEmpty());
    }

    // a new payment whose header was stored but not every line is repaired
    // under its own number by the next "Simpan"
    void failurePartWayIsRepaired()
    {
        fillForm("HUT2612BH-4");
        server->once("tambah_detail_hut_bahan", Answer());
        server->once("tambah_detail_hut_bahan", Answer::raw(500, "text/html", "gagal"));
        QVERIFY(!await(c->saveHutbahan()));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(notes().lastToast().message.startsWith("Data belum tersimpan lengkap: "));
        QVERIFY(c->isStoredIncomplete());
        QCOMPARE(c->lines()->size(), 2); // the form keeps everything
        QCOMPARE(notes().open, 0);

        server->clearRequests();
        QVERIFY(await(c->saveHutbahan()));
        QCOMPARE(server->endpoints(), (QStringList{"hapus_detail", "edit_header_hut_bahan",
                                                   "tambah_detail_hut_bahan", "tambah_detail_hut_bahan"}));
        QCOMPARE(server->last("edit_header_hut_bahan")->value("NO_BUKTI"), QString("HUT2612BH-4"));
        QVERIFY(!c->isStoredIncomplete());
    }

    // a payment settles a purchase once
    void samePurchaseTwiceIsRefused()
    {
        c->addKeranjang(purchase("BL2612BH-1", 1500000));
        c->addKeranjang(purchase("BL2612BH-1", 1500000));
        QCOMPARE(c->lines()->size(), 1);
        QVERIFY(toasted("Peringatan !", "No bukti 'BL2612BH-1' sudah ada"));
        QCOMPARE(c->sumTotal(), 1500000.0);
        c->addKeranjang(purchase("BL2612BH-2", 1));
        QCOMPARE(c->lines()->size(), 2);

        // a stored payment that already repeats one is not saved again so
        QJsonArray twice = storedLines();
        twice.append(QJsonObject{{"NO_ID", 8}, {"NO_FAKTUR", "BL2611BH-1"}, {"TOTAL", 1}, {"BAYAR", 1}});
        server->on("select_detail", Answer::rows(twice));
        await(c->initData_editHutbahan(paymentRow("HUT2611BH-2")));
        QCOMPARE(c->lines()->size(), 3);
        notes().clear();
        server->clearRequests();
        QVERIFY(!await(c->editHutbahan()));
        QVERIFY(toasted("Peringatan !", "No bukti 'BL2611BH-1' sudah ada"));
        QVERIFY(writes().isEmpty());
        c->lines()->removeLine(2);
        QVERIFY(await(c->editHutbahan()));
    }

    // the sums follow every typed amount; an unreadable one is never saved as 0
    void totalsFollowTypedAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("bayar"); // -1: unreadable
        QTest::newRow("rupiah") << "Rp 5.000" << 5000.0;
        QTest::newRow("plain") << "5000" << 5000.0;
        QTest::newRow("decimal comma") << "2,5" << 2.5;
        QTest::newRow("word") << "lima" << -1.0;
        QTest::newRow("rupiah and letters") << "Rp 5.000x" << -1.0;
    }
    void totalsFollowTypedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(double, bayar);
        fillForm("HUT2612BH-4");
        QSignalSpy changed(c, &Controller::changed);
        typeAmount(1, "BAYAR", typed);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(c->sumBayar(), 1000000.0 + std::max(bayar, 0.0));
        QCOMPARE(c->sumTotal(), 1750000.0);
        typeAmount(0, "TOTAL", "Rp 1.600.000");
        QCOMPARE(c->sumTotal(), 1850000.0);
        server->clearRequests();
        QCOMPARE(await(c->saveHutbahan()), bayar >= 0);
        if (bayar < 0) {
            QVERIFY(toasted("Peringatan !", "Format angka tidak valid"));
            QVERIFY(server->requests().isEmpty());
        } else {
            QCOMPARE(server->last("tambah_header_hut_bahan")->value("TOTAL"), QString("1850000.0"));
        }
    }

    // the checks before anything is sent, in their order and words
    void emptyFormsAreRefused_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("add, nothing") << false << ""
                                      << "No. bukti wajib di isi !";
        QTest::newRow("add, no line") << false << "HUT2612BH-1"
                                      << "Belum ada detail Transaksi yang di input";
        QTest::newRow("edit, no line") << true << "HUT2611BH-2"
                                       << "Belum ada detil Transaksi yang di input";
    }
    void emptyFormsAreRefused()
    {
        QFETCH(bool, edit);
        QFETCH(QString, number);
        QFETCH(QString, message);
        c->nobuktiController->setText(number);
        QVERIFY(!await(edit ? c->editHutbahan() : c->saveHutbahan()));
        QCOMPARE(notes().toasts.size(), 1);
        QCOMPARE(notes().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notes().lastToast().message, message);
        QCOMPARE(notes().shows, 0);
        QVERIFY(server->requests().isEmpty());
    }

    // a new payment is offered the purchases still open; each read as a purchase
    void newPaymentOffersOpenPurchases()
    {
        server->on("cari_beli_bahan_hut", Answer::rows(Rows{purchase("BL2612BH-1", "1500000.00", "kayu"),
                                                            purchase("BL2612BH-2", 250000)}));
        await(c->initData_addHutbahan());
        QCOMPARE(server->last("cari_beli_bahan_hut")->form, (Form{{"cari", ""}}));
        QCOMPARE(server->count("cari_beli_bahan"), 0);
        QCOMPARE(c->beliList().size(), 2);
        QCOMPARE(c->sumTotal(), 0.0);

        // a purchase of the wrong kind spoils the whole answer: the list stays
        server->on("cari_beli_bahan_hut", Answer::rows(Rows{purchase("BL-3", "banyak")}));
        notes().clear();
        await(c->initData_addHutbahan());
        QVERIFY(toasted("Error", "Angka tidak valid di kolom TOTAL: banyak"));
        QCOMPARE(c->beliList().size(), 2);
    }

    // the line search: purchases whose number begins with the text, ordered by
    // the text of their totals, at most five, shown in plain decimal
    void purchaseSearch()
    {
        const Rows items{purchase("BL-01", 250000),   purchase("bl-02", "1500000.00"), purchase("BL-03", 90),
                         purchase("BL-04", 250000.5), purchase("BL-05", 3000),         purchase("BL-06", 1e6),
                         purchase("XL-07", 1),        purchase("BL-08", QJsonValue())};
        AddHutbahanScreen form(false, Row());
        const ItemSearch &s = form.look().search;
        const QList<int> hits = suggestItems(items, s, "bL");
        QStringList totals;
        for (int i : hits)
            totals << s.cell(items[i], "TOTAL");
        // compared as texts: 1000000.0 and 1500000.0 before 250000.0
        QCOMPARE(totals, (QStringList{"0.0", "1000000.0", "1500000.0", "250000.0", "250000.5"}));
        QCOMPARE(s.cell(items[0], "BAYAR"), QString("0.0"));
        QCOMPARE(s.shown, (QStringList{"NO_BUKTI", "NOTES", "TOTAL", "BAYAR"}));
        QVERIFY(suggestItems(items, s, "").isEmpty());
        QCOMPARE(suggestItems(items, s, "xl").size(), 1);
    }

    // adding, editing and deleting are the manager's; a posted payment stays
    void gates()
    {
        server->on("tampil_hut_bahan", Answer::rows(Rows{paymentRow("HUT-1", 1), paymentRow("HUT-2", 0)}));
        await(c->initData());
        QCOMPARE(server->last("tampil_hut_bahan")->keys(), (QStringList{"cari", "tglawal", "tglakhir"}));
        QVERIFY(!await(c->deleteHutbahan("HUT-1")));
        QCOMPARE(server->count("hapus_hut_bahan"), 0);
        QVERIFY(await(c->deleteHutbahan("HUT-2")));
        QCOMPARE(server->last("hapus_hut_bahan")->form, (Form{{"no_bukti", "HUT-2"}}));

        ctrl<LoginController>()->role_staff = 2;
        notes().clear();
        QVERIFY(!await(c->deleteHutbahan("HUT-2")));
        QCOMPARE(notes().lastToast().title, QString("No Access"));
        fillForm("HUT2612BH-4");
        QVERIFY(!await(c->saveHutbahan()));
        QCOMPARE(notes().lastToast().title, QString("No Access"));
        QCOMPARE(server->count("hapus_hut_bahan"), 1);
        QCOMPARE(server->count("tambah_header_hut_bahan"), 0);
    }

    // the print and the one-payment export read its purchases and amounts from "hutd"
    void printAndExportReadThePurchasesBack()
    {
        server->on("tampil_hut_bahan", Answer::rows(Rows{paymentRow("HUT2611BH-2")}));
        server->on("select_detail", Answer::rows(storedLines()));
        await(c->initData());
        c->setSelectedIndex(0);
        await(c->proses_export_detail());
        QCOMPARE(server->last("select_detail")->form,
                 (Form{{"cari", "HUT2611BH-2"}, {"kolom", "NO_BUKTI"}, {"tabel", "hutd"}}));
        const QJsonObject book = readers::xlsx(documentsFile("Invoice Order Penjualan (HUT2611BH-2)"));
        QVERIFY(!book.isEmpty());
        QCOMPARE(readers::xlsxRow(book, 3, 6),
                 (QStringList{"21/11/2026", "HUT2611BH-2", "sari", "PT Baja", "lama", "Belum Diterima"}));
        QCOMPARE(readers::xlsxRow(book, 5, 6),
                 (QStringList{"BL2611BH-1", "kayu jati", "", "", "1500000.00", "500000"}));
        QCOMPARE(readers::xlsxRow(book, 6, 6), (QStringList{"BL2611BH-2", "", "", "", "250000", "0"}));
        QCOMPARE(readers::xlsxRow(book, 7, 6), (QStringList{"", "", "", "Jumlah", "1750000", "500000"}));
        QVERIFY(!QJsonDocument(book).toJson().contains("null\""));
        QCOMPARE(notes().open, 0);

        await(c->proses_export());
        const QJsonObject list =
            readers::xlsx(documentsFile("Laporan Order Penjualan (15122026 - 15122026)"));
        QCOMPARE(readers::xlsxRow(list, 3, 8), (QStringList{"21/11/2026", "HUT2611BH-2", "sari", "PT Baja",
                                                            "lama", "", "1750000", "Belum Diterima"}));

        await(c->proses_print());
        QCOMPARE(printer.jobs, 1);
        const QString text = readers::pdfText(printer.pdfPath);
        for (const char *expected : {"INVOICE ORDER PENJUALAN", "HUT2611BH-2", "PT Baja", "BL2611BH-1",
                                     "kayu jati", "BL2611BH-2", "1.500.000", "250.000", "500.000"})
            QVERIFY2(text.contains(expected), qPrintable(QString(expected) + " missing in:\n" + text));
        QVERIFY(!text.contains("null"));
    }
};

PEMBELIAN_TEST_MAIN(TestHutbahanDocuments)
#include "test_hutbahan_documents.moc"
