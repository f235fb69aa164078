// Payable transactions against the scripted REST server: the register that
// opens on every record and pages by 50, and the records' inserts and updates.
#include "core/prefs.h"
#include "master/master_fixture.h"
#include "payables_fixture.h"

#include <QSignalSpy>

using Answer = FakeServer::Answer;

namespace {
const QStringList kKeys{"NO_BUKTI", "TGL",   "NO_BELI", "KODES", "NAMAS",
                        "TOTAL",    "NOTES", "FLAG",    "PER",   "USRNM"};

Row recordRow()
{
    return Row{
        {"NO_ID", 17},     {"NO_BUKTI", "THUT2611BH-4"}, {"TGL", "2026-11-03"}, {"NO_BELI", "BL2611BH-2"},
        {"KODES", "S07"},  {"NAMAS", "PT Baja"},         {"TOTAL", 150000},     {"NOTES", "termin 1"},
        {"PER", "10/2026"}};
}
} // namespace

class TestThutbahanRecords : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;
    FakeTable table;
    ThutbahanController *c = nullptr;
    RecordingNotifier &notes() { return TestEnv::get().notifier; }

    // the register opened on n records
    void openOn(int n)
    {
        const KindCase &k = kind("thutbahan");
        table.rows = FakeTable::make(k, n);
        table.install(*server, k);
        await(c->initData());
    }
    void fillNew(const QString &number = "THUT2612BH-3")
    {
        c->nobuktiController.setText(number);
        c->setTgl(QDate(2026, 12, 10));
        c->nobeliController.setText("BL2612BH-1");
        c->kodesController.setText("S01");
        c->namasController.setText("Toko & Sons");
        c->totalController.setText("150000");
        c->notesController.setText("a=b&c");
    }

private slots:
    void init()
    {
        TestEnv::get().freshScope();
        freshRun();
        server = std::make_unique<FakeServer>();
        server->useForClient();
        // the reload after a save reads a page and its count
        server->on("count_thutpaginate_bahan", Answer::count(0));
        prefs::setValue("periode", "11/2026");
        c = ctrl<ThutbahanController>();
    }
    void cleanup()
    {
        QVERIFY(settled());
        prefs::remove("periode");
    }

    // the register opens on every record, unpaged; its text and paging values stay
    void opensOnEveryRecord()
    {
        c->searchController.setText("lama");
        openOn(120);
        QCOMPARE(server->endpoints(), QStringList{"tampil_thut_bahan"});
        QCOMPARE(server->last("tampil_thut_bahan")->form, (Form{{"cari", ""}}));
        QCOMPARE(c->data_thutbahan_list.size(), 120);
        QVERIFY(c->unpaged);
        QCOMPARE(c->footerText(), QString("Showing 1 to 120 of 120 entries"));
        QCOMPARE(c->rowNumber(119), 120);
        QCOMPARE(c->limit, 50);
        QCOMPARE(c->limitItems.size(), 1);
        QCOMPARE(c->searchController.text(), QString("lama"));
        QCOMPARE(c->c_page.text(), QString());
        QVERIFY(!c->canPrevious());
        QVERIFY(!c->canNext());
    }

    // from the opening view, pages of 50, each numbered from 1
    void pagesThroughTheRecords()
    {
        openOn(120);
        await(c->submitPage("2"));
        QCOMPARE(server->last("thut_paginate_bahan")->form,
                 (Form{{"cari", ""}, {"offset", "50"}, {"limit", "50"}}));
        QCOMPARE(server->last("count_thutpaginate_bahan")->form, (Form{{"cari", ""}}));
        QCOMPARE(c->data_thutbahan_list.size(), 50);
        QCOMPARE(rowText(c->data_thutbahan_list.first(), "NO_ID"), QString("51"));
        QCOMPARE(c->rowNumber(0), 1);
        QCOMPARE(c->c_page.text(), QString("2"));
        QCOMPARE(c->page, 2.4);
        QCOMPARE(c->footerText(), QString("Showing 51 to 100 of 120 entries"));
        QVERIFY(c->canPrevious() && c->canNext());
        await(c->nextPage());
        QCOMPARE(c->footerText(), QString("Showing 101 to 120 of 120 entries"));
        QCOMPARE(c->data_thutbahan_list.size(), 20);
        QVERIFY(!c->canNext());
        const int pages = server->count("thut_paginate_bahan");
        await(c->nextPage());
        QCOMPARE(server->count("thut_paginate_bahan"), pages);
        // below 1 or unreadable is page 1
        await(c->submitPage("0"));
        QCOMPARE(c->offset, 0);
        QCOMPARE(c->c_page.text(), QString("1"));
        await(c->submitPage("3"));
        await(c->submitPage("abc"));
        QCOMPARE(c->page_index, 0);
        // a search lists every match, unpaged, numbered from 1
        await(c->search("01"));
        QCOMPARE(server->last("tampil_thut_bahan")->form, (Form{{"cari", "01"}}));
        QVERIFY(c->unpaged);
        QCOMPARE(c->footerText(),
                 QString("Showing 1 to %1 of %1 entries").arg(c->data_thutbahan_list.size()));
    }

    // a new record sends its keys in order; the number is looked up first
    void insertSendsTheKeysInOrder()
    {
        openOn(3);
        fillNew();
        server->clearRequests();
        QVERIFY(await(c->daftar_thutbahan()));
        QCOMPARE(server->endpoints().mid(0, 2), (QStringList{"tampil_thut_bahan", "tambah_thut_bahan"}));
        QCOMPARE(server->requests("tampil_thut_bahan").first().form, (Form{{"cari", "THUT2612BH-3"}}));
        const Form sent = server->last("tambah_thut_bahan")->form;
        QCOMPARE(formKeys(sent), kKeys);
        QCOMPARE(formValues(sent), (QStringList{"THUT2612BH-3", "2026-12-10", "BL2612BH-1", "S01",
                                                "Toko & Sons", "150000", "a=b&c", "HT", "11/2026", "budi"}));
        QVERIFY(toasted("Success !!", "Berhasil menambah transaksi hutang bahan !"));
        QCOMPARE(notes().open, 0);
        // the list shows its current page and count again
        QTRY_VERIFY(server->count("count_thutpaginate_bahan") > 0);
    }

    // an edit sends NO_ID first, the record's own date and period unless changed
    void updateSendsTheRecordsOwnValues()
    {
        await(c->init_edit_thutbahan(recordRow()));
        QCOMPARE(c->nobuktiController.text(), QString("THUT2611BH-4"));
        QCOMPARE(c->totalController.text(), QString("150000"));
        QCOMPARE(c->tgl(), QDate(2026, 11, 3));
        // the field shows the date that will be saved
        QCOMPARE(c->tglController.text(), QString("3-11-2026"));
        c->notesController.setText("termin 2");
        QVERIFY(await(c->edit_thutbahan(QJsonValue(17))));
        // its own number is not looked up
        QCOMPARE(server->count("tampil_thut_bahan"), 0);
        const Form sent = server->last("ubah_thut_bahan")->form;
        QCOMPARE(formKeys(sent), QStringList{"NO_ID"} + kKeys);
        QCOMPARE(formValues(sent), (QStringList{"17", "THUT2611BH-4", "2026-11-03", "BL2611BH-2", "S07",
                                                "PT Baja", "150000", "termin 2", "HT", "10/2026", "budi"}));
        QVERIFY(toasted("Success !!", "Berhasil Mengedit Transaksi Hutang Bahan !"));

        // a new record afterwards starts dated today, not on the edited record's date
        notes().clear();
        await(c->resetField());
        QCOMPARE(c->nobuktiController.text(), QString()); // no database here: no number
        QCOMPARE(c->tgl(), QDate(2026, 12, 15));
        QCOMPARE(c->tglController.text(), QString("15-12-2026"));
        QCOMPARE(c->namasController.text(), QString());
        QCOMPARE(notes().lastToast().title, QString("Error"));
    }

    void serverErrorKeepsTheForm_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("insert") << false;
        QTest::newRow("update") << true;
    }
    void serverErrorKeepsTheForm()
    {
        QFETCH(bool, edit);
        fillNew();
        server->on(edit ? "ubah_thut_bahan" : "tambah_thut_bahan", Answer::withStatus(500));
        QVERIFY(!await(edit ? c->edit_thutbahan(QJsonValue(17)) : c->daftar_thutbahan()));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QVERIFY(!notes().lastToast().success);
        QCOMPARE(notes().open, 0);
        QCOMPARE(c->namasController.text(), QString("Toko & Sons"));
        QCOMPARE(server->count("thut_paginate_bahan"), 0); // no reload
    }

    // adding needs a number and a supplier's name, editing a supplier's code and name
    void checks_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("add, no number") << false << QStringList{"NO_BUKTI"} << "No. bukti wajib di isi !";
        QTest::newRow("add, no name") << false << QStringList{"NAMAS"} << "Silahkan isi nama supplier !";
        QTest::newRow("add, neither")
            << false << QStringList{"NO_BUKTI", "NAMAS"} << "No. bukti wajib di isi !";
        QTest::newRow("edit, no code") << true << QStringList{"KODES"} << "Silahkan isi kode !";
        QTest::newRow("edit, no code nor name")
            << true << QStringList{"KODES", "NAMAS"} << "Silahkan isi kode !";
        QTest::newRow("edit, no name") << true << QStringList{"NAMAS"} << "Silahkan isi nama !";
        QTest::newRow("add, no amount") << false << QStringList{"TOTAL"} << "Format angka tidak valid";
    }
    void checks()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        fillNew();
        for (const QString &key : emptied)
            c->field(key)->clear();
        QVERIFY(!await(edit ? c->edit_thutbahan(QJsonValue(17)) : c->daftar_thutbahan()));
        QCOMPARE(notes().toasts.size(), 1);
        QCOMPARE(notes().lastToast().title, QString("Peringatan !"));
        QCOMPARE(notes().lastToast().message, message);
        QCOMPARE(notes().shows, 0);
        QVERIFY(server->requests().isEmpty());
    }

    // the number a new record or a changed edit would store is refused when the
    // register already has it, exactly
    void takenNumberIsRefused()
    {
        server->on("tampil_thut_bahan", Answer::rows(Rows{Row{{"NO_ID", 1}, {"NO_BUKTI", "THUT2612BH-30"}},
                                                          Row{{"NO_ID", 2}, {"NO_BUKTI", "THUT2612BH-3"}}}));
        fillNew("THUT2612BH-3");
        QVERIFY(!await(c->daftar_thutbahan()));
        QVERIFY(toasted("Peringatan !", "No bukti 'THUT2612BH-3' sudah ada"));
        QCOMPARE(server->count("tambah_thut_bahan"), 0);
        QCOMPARE(notes().open, 0);
        // found only as part of another number: new
        c->nobuktiController.setText("THUT2612BH-3");
        server->on("tampil_thut_bahan", Answer::rows(Rows{Row{{"NO_ID", 1}, {"NO_BUKTI", "THUT2612BH-30"}}}));
        QVERIFY(await(c->daftar_thutbahan()));

        // an edit that takes another record's number
        server->on("tampil_thut_bahan", Answer::rows(Rows{Row{{"NO_ID", 2}, {"NO_BUKTI", "THUT2612BH-3"}}}));
        await(c->init_edit_thutbahan(recordRow()));
        c->nobuktiController.setText("THUT2612BH-3");
        notes().clear();
        QVERIFY(!await(c->edit_thutbahan(QJsonValue(17))));
        QVERIFY(toasted("Peringatan !", "No bukti 'THUT2612BH-3' sudah ada"));
        QCOMPARE(server->count("ubah_thut_bahan"), 0);
        // a lookup that fails stores nothing either
        c->nobuktiController.setText("THUT2612BH-9");
        server->on("tampil_thut_bahan", Answer::raw(502, "text/html", "Bad Gateway"));
        QVERIFY(!await(c->edit_thutbahan(QJsonValue(17))));
        QCOMPARE(notes().lastToast().title, QString("Error"));
        QCOMPARE(server->count("ubah_thut_bahan"), 0);
    }

    // "Total" is an amount: read as rupiah or a plain number, sent in plain decimal
    void amountIsReadStrictly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: refused
        QTest::newRow("plain") << "150000"
                               << "150000";
        QTest::newRow("rupiah") << "Rp 150.000"
                                << "150000";
        QTest::newRow("decimal comma") << "1500,5"
                                       << "1500.5";
        QTest::newRow("words") << "seratus"
                               << "";
        QTest::newRow("blank") << " "
                               << "";
    }
    void amountIsReadStrictly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        fillNew();
        c->totalController.setText(typed);
        QCOMPARE(await(c->daftar_thutbahan()), !sent.isEmpty());
        if (sent.isEmpty()) {
            QVERIFY(toasted("Peringatan !", "Format angka tidak valid"));
            QVERIFY(server->requests().isEmpty());
        } else {
            QCOMPARE(server->last("tambah_thut_bahan")->value("TOTAL"), sent);
        }
    }

    // the delete goes by NO_ID, then the current page and its count
    void deleteByTheRowsId()
    {
        openOn(60);
        const Row row = c->data_thutbahan_list.at(57);
        QVERIFY(await(c->hapus_akun(row)));
        QCOMPARE(server->last("hapus_thut_bahan")->form, (Form{{"NO_ID", "58"}}));
        QTRY_COMPARE(c->data_thutbahan_list.size(), 50);
        QTRY_VERIFY(!c->unpaged);
        QCOMPARE(c->footerText(), QString("Showing 1 to 50 of 59 entries"));
    }
};

PEMBELIAN_TEST_MAIN(TestThutbahanRecords)
#include "test_thutbahan_records.moc"
