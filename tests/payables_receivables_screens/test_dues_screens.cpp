// The payables screens, offscreen, against the fake server: the payment
// register and form, the transaction register, its form and purchase picker.
#include "controller/belibahan_controller.h"
#include "controller/hutbahan_controller.h"
#include "controller/thutbahan_controller.h"
#include "purchasing_screens/screen_harness.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/hutbahan/add_hutbahan_screen.h"
#include "view/hutbahan/data_hutbahan_screen.h"
#include "view/master/master_card_delegate.h"
#include "view/master/master_list_model.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/thutbahan/data_thutbahan_screen.h"
#include "view/thutbahan/pilih_belibahan.h"
#include "view/thutbahan/tambah_thutbahan_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"
#include "view/widget/date_picker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using Answer = FakeServer::Answer;

namespace {
// columns of a payment line: No., purchase, note, total, amount paid
constexpr int kNotes = 2, kTotal = 3, kBayar = 4;

Rows openPurchases()
{
    return {Row{{"NO_ID", 1}, {"NO_BUKTI", "BL2612BH-1"}, {"NOTES", "kayu"}, {"TOTAL", 250000}},
            Row{{"NO_ID", 2}, {"NO_BUKTI", "BL2612BH-2"}, {"TOTAL", "1500000.00"}},
            Row{{"NO_ID", 3}, {"NO_BUKTI", "XL2612-9"}, {"TOTAL", 10}}};
}

Rows purchaseRegister()
{
    return {Row{{"NO_BUKTI", "BL2612BH-1"}, {"KODES", "S01"}, {"NAMAS", "CV Sumber"}},
            Row{{"NO_BUKTI", "BL2612BH-2"}, {"KODES", "S02"}, {"NAMAS", "PT Baja"}}};
}

Rows records(int n)
{
    Rows out;
    for (int i = 1; i <= n; ++i)
        out.append(Row{{"NO_ID", i},
                       {"NO_BUKTI", QString("THUT2612BH-%1").arg(i)},
                       {"TGL", "2026-12-01T00:00:00.000Z"},
                       {"NO_BELI", QString("BL2612BH-%1").arg(i)},
                       {"KODES", "S01"},
                       {"NAMAS", "CV Sumber"},
                       {"TOTAL", 150000.0 + i}});
    return out;
}

void pickPurchase(DocumentFormScreen *form, const QString &typed, int n = 0)
{
    form->search()->setFocus();
    QTest::keyClicks(form->search(), typed);
    form->search()->pick(n);
}

// the records as the server pages and counts them
void serveRecords(FakeServer &s, const Rows &all)
{
    s.on("tampil_thut_bahan", Answer::rows(all));
    s.on("thut_paginate_bahan", [all](const FakeServer::Request &r) {
        return Answer::rows(all.mid(r.value("offset").toInt(), r.value("limit").toInt()));
    });
    s.on("count_thutpaginate_bahan", Answer::count(int(all.size())));
}
} // namespace

class TestPayablesScreens : public QObject
{
    Q_OBJECT
private slots:
    // the payment form: the purchase search, the lines and the sums as amounts are typed
    void paymentForm()
    {
        ScreenHarness h(1);
        h.server.on("cari_beli_bahan_hut", Answer::rows(openPurchases()));
        auto *form = h.push(new AddHutbahanScreen(false));
        auto *c = ctrl<HutbahanController>();
        QTRY_COMPARE(c->beliList().size(), 3);
        QCOMPARE(form->title(), QString("Tambah Pembayaran Hutang Bahan"));
        QVERIFY(form->field("Notes")->isReadOnly());
        QVERIFY(!form->field("Kode Supplier")->isReadOnly());
        QCOMPARE(form->field("Tanggal")->text(), QString("15-12-2026"));

        form->search()->setFocus();
        QTest::keyClicks(form->search(), "bl");
        const auto offered = form->search()->suggestions();
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(0).cells, (QStringList{"BL2612BH-2", "", "1500000.0", "0.0"}));
        QCOMPARE(offered.at(1).cells, (QStringList{"BL2612BH-1", "kayu", "250000.0", "0.0"}));
        form->search()->pick(1);
        QCOMPARE(form->search()->text(), QString());
        pickPurchase(form, "BL", 0);
        QCOMPARE(form->lines().size(), 2);
        QCOMPARE(form->lines()[0]->cell(1)->text(), QString("BL2612BH-1"));
        QCOMPARE(form->lines()[0]->editor(kNotes)->text(), QString("kayu"));
        QCOMPARE(form->lines()[0]->editor(kTotal)->text(), QString("Rp 250.000"));
        QCOMPARE(form->lines()[0]->editor(kBayar)->text(), QString("Rp 0"));
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 1.750.000"));
        QCOMPARE(form->totals().value(1)->text(), QString("Bayar : Rp 0"));

        // the same purchase again is refused
        pickPurchase(form, "BL2612BH-2");
        QCOMPARE(form->lines().size(), 2);
        QVERIFY(hasToast("Peringatan !", "No bukti 'BL2612BH-2' sudah ada"));

        // each keystroke of an amount shows as rupiah and the sum follows
        QLineEdit *bayar = form->lines()[1]->editor(kBayar);
        bayar->setFocus();
        bayar->selectAll();
        const QStringList shown{"Rp 5", "Rp 50", "Rp 500", "Rp 5.000"};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(bayar, "5000"[i]);
            QCOMPARE(bayar->text(), shown.at(i));
        }
        QCOMPARE(form->totals().value(1)->text(), QString("Bayar : Rp 5.000"));
        // removing a line takes its amounts out of the sums
        form->removeLine(0);
        QTRY_COMPARE(form->lines().size(), 1);
        QCOMPARE(form->totals().value(0)->text(), QString("Total : Rp 1.500.000"));
    }

    // the payment form's own copy of the supplier picker
    void paymentSupplierPicker()
    {
        ScreenHarness h(1);
        h.server.on("carisup", Answer::rows(Rows{Row{{"NO_ID", 4},
                                                     {"KODES", "S004"},
                                                     {"NAMAS", "CV Sumber Makmur"},
                                                     {"KOTA", "Bandung"},
                                                     {"ALAMAT", "Jl. Mawar 5"}}}));
        auto *form = h.push(new AddHutbahanScreen(false));
        QTest::mouseClick(form->field("Kode Supplier"), Qt::LeftButton);
        auto *picker = h.dialog<PilihSupplier>();
        QVERIFY(picker);
        auto *header = picker->findChild<CellsHeader *>("pickerHeader");
        QVERIFY(header);
        QCOMPARE(header->titles(), (QStringList{"No.", "Kode Supplier", "Nama", "Kota", "Alamat"}));
        QCOMPARE(header->stretch(), (QList<int>{1, 3, 5, 2, 6}));
        QTRY_COMPARE(picker->model()->rowCount(), 1);
        picker->tap(0);
        picker->save();
        QCOMPARE(form->field("Kode Supplier")->text(), QString("S004"));
        QCOMPARE(form->field("Nama Supplier")->text(), QString("CV Sumber Makmur"));
        QCOMPARE(form->field("Alamat")->text(), QString("Jl. Mawar 5"));
        QCOMPARE(form->field("Kota")->text(), QString("Bandung"));
    }

    // a posted payment shows the delivered mark and cannot be deleted; other
    // roles see neither "Tambah Baru" nor "Edit" and may not delete
    void paymentRegisterGates_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("manager") << 1;
        QTest::newRow("staff") << 2;
    }
    void paymentRegisterGates()
    {
        QFETCH(int, role);
        ScreenHarness h(role);
        Row posted = orderRow("HUT2612BH-2");
        posted.insert("POSTED", 1);
        h.server.on("tampil_hut_bahan", Answer::rows(Rows{orderRow("HUT2612BH-1"), posted}));
        auto *s = h.push(new DataHutbahanScreen());
        QCOMPARE(s->title(), QString("Pembayaran Hutang Bahan"));
        QTRY_COMPARE(s->model()->rowCount(), 2);
        QCOMPARE(s->addButton()->isVisible(), role == 1);
        const QRect item = s->list()->visualRect(s->model()->index(1));
        const CardDelegate::Geometry g = s->delegate()->geometry(item);
        QCOMPARE(g.edit.isEmpty(), role != 1);
        // the posted one: a tap on its mark does nothing
        QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, g.remove.center());
        QVERIFY(!h.dialog<NotifHapus>());
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        const CardDelegate::Geometry g0 =
            s->delegate()->geometry(s->list()->visualRect(s->model()->index(0)));
        QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, g0.remove.center());
        if (role == 1) {
            QTRY_VERIFY(h.dialog<NotifHapus>());
        } else {
            QVERIFY(!h.dialog<NotifHapus>());
            QVERIFY(hasToast("No Access", ""));
        }
    }

    // the transaction register opens on every record; paging starts at the page field
    void transactionRegister()
    {
        ScreenHarness h(2); // gated by nothing
        serveRecords(h.server, records(120));
        auto *s = h.push(new DataThutbahanScreen());
        QTRY_COMPARE(s->rowsModel()->rowCount(), 120);
        QCOMPARE(s->title(), QString("Data Transaksi Hutang Bahan"));
        QVERIFY(s->addButton()->isVisible());
        QCOMPARE(s->rowsModel()->numberText(119), QString("120."));
        QCOMPARE(s->rowsModel()->cellText(0, 1), QString("2026-12-01T00:00:00.000Z"));
        QCOMPARE(s->rowsModel()->cellText(0, 5), QString("150001"));
        QCOMPARE(s->showingLabel()->text(), QString("Showing 1 to 120 of 120 entries"));
        QVERIFY(!s->pageSizeBox()->isVisible()); // one size: nothing to choose
        QCOMPARE(s->pageField()->placeholderText(), QString("1"));
        QVERIFY(s->nextButton()->styleSheet().contains("#BFBFBF"));

        QTest::keyClicks(s->pageField(), "2");
        QTest::keyClick(s->pageField(), Qt::Key_Return);
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 51 to 100 of 120 entries"));
        QCOMPARE(s->rowsModel()->rowCount(), 50);
        QCOMPARE(s->rowsModel()->numberText(0), QString("1."));
        QCOMPARE(s->rowsModel()->cellText(0, 0), QString("THUT2612BH-51"));
        QVERIFY(s->nextButton()->styleSheet().contains("black"));
        s->nextButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 101 to 120 of 120 entries"));
        QVERIFY(s->nextButton()->styleSheet().contains("#BFBFBF"));
        s->previousButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), QString("Showing 51 to 100 of 120 entries"));
        QCOMPARE(s->pageField()->text(), QString("2"));

        // the delete asks first, then goes by the row's NO_ID
        const QRect item = s->listView()->visualRect(s->rowsModel()->index(0));
        QTest::mouseClick(s->listView()->viewport(), Qt::LeftButton, {},
                          s->delegate()->iconRect(item, MasterCardDelegate::Icon::Delete).center());
        auto *ask = h.dialog<NotifHapus>();
        QVERIFY(ask);
        buttonWithText(ask, "Iya")->click();
        QTRY_COMPARE(h.server.count("hapus_thut_bahan"), 1);
        QCOMPARE(h.server.last("hapus_thut_bahan")->value("NO_ID"), QString("51"));
    }

    // the form: the purchase picker fills the purchase and its supplier; "Simpan" closes it
    void transactionForm()
    {
        ScreenHarness h(1);
        h.server.on("cari_beli_bahan", Answer::rows(purchaseRegister()));
        serveRecords(h.server, records(2));
        auto *reg = h.push(new DataThutbahanScreen());
        QTRY_COMPARE(reg->rowsModel()->rowCount(), 2);
        reg->addButton()->click();
        auto *form = qobject_cast<TambahThutbahanScreen *>(h.nav->top());
        QVERIFY(form);
        QCOMPARE(form->title(), QString("Tambah Transaksi Hutang Bahan"));
        QCOMPARE(form->labels(), (QStringList{"No Bukti", "Tanggal", "No Beli", "Kode Supplier",
                                              "Nama Supplier", "Total", "Notes"}));
        QVERIFY(form->input("Kode Supplier")->isReadOnly());
        QVERIFY(form->input("Nama Supplier")->isReadOnly());
        QCOMPARE(form->input("No Beli")->placeholderText(), QString("Cari Disini"));
        QCOMPARE(form->input("Total")->placeholderText(), QString("Rp 0"));
        QCOMPARE(form->input("Tanggal")->text(), QString("15-12-2026"));

        // a date picked is the date saved
        QTest::mouseClick(form->input("Tanggal"), Qt::LeftButton);
        auto *date = h.dialog<DatePickerDialog>();
        QVERIFY(date);
        date->calendar()->setSelectedDate(QDate(2026, 12, 7));
        buttonWithText(date, "OK")->click();
        QCOMPARE(form->input("Tanggal")->text(), QString("7-12-2026"));

        // the picker: nothing chosen at first, "Simpan" without a choice is refused
        QTest::mouseClick(form->input("No Beli"), Qt::LeftButton);
        auto *picker = h.dialog<PilihBelibahan>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        QCOMPARE(h.server.last("cari_beli_bahan")->form, (Form{{"cari", ""}}));
        picker->save();
        QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
        picker->tap(1);
        picker->save();
        QTRY_VERIFY(!h.dialog<PilihBelibahan>());
        QCOMPARE(form->input("No Beli")->text(), QString("BL2612BH-2"));
        QCOMPARE(form->input("Kode Supplier")->text(), QString("S02"));
        QCOMPARE(form->input("Nama Supplier")->text(), QString("PT Baja"));
        // opened again, the purchase in the field shows chosen
        QTest::mouseClick(form->input("No Beli"), Qt::LeftButton);
        picker = h.dialog<PilihBelibahan>();
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        QVERIFY(picker->model()->isChosen(1));
        picker->cancel();
        QTRY_VERIFY(!h.dialog<PilihBelibahan>());

        typeInto(form->input("No Bukti"), "THUT2612BH-9");
        typeInto(form->input("Total"), "Rp 150.000");
        form->saveButton()->click();
        QTRY_COMPARE(h.nav->top(), reg);
        const auto sent = *h.server.last("tambah_thut_bahan");
        QCOMPARE(sent.value("NO_BUKTI"), QString("THUT2612BH-9"));
        QCOMPARE(sent.value("TGL"), QString("2026-12-07"));
        QCOMPARE(sent.value("NO_BELI"), QString("BL2612BH-2"));
        QCOMPARE(sent.value("TOTAL"), QString("150000"));
        QVERIFY(hasToast("Success !!", "Berhasil menambah transaksi hutang bahan !"));
    }

    // a refused save keeps the form open with what was typed
    void transactionFormStaysOnARefusal()
    {
        ScreenHarness h(1);
        auto *form = h.push(new TambahThutbahanScreen(false, Row()));
        typeInto(form->input("No Bukti"), "THUT2612BH-9");
        form->saveButton()->click();
        QTRY_VERIFY(hasToast("Peringatan !", "Silahkan isi nama supplier !"));
        QCOMPARE(h.nav->top(), form);
        QCOMPARE(form->input("No Bukti")->text(), QString("THUT2612BH-9"));
    }
};

PEMBELIAN_TEST_MAIN(TestPayablesScreens)
#include "test_payables_screens.moc"
