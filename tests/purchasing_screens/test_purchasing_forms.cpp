#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/terimabhn_controller.h"
#include "support/screen_harness.h"
#include "view/belibahan/add_belibahan_screen.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/terimabhn/add_terimabhn_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/date_picker.h"

#include "view/widget/cells.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {
// columns of the order line: No., code, name, unit, note, price, qty, amount
constexpr int kName = 2, kPrice = 5, kQty = 6, kAmount = 7;

Rows materials()
{
    return {material(1, "AB-01", "Pipa", "btg", "PVC"), material(2, "ab-02", "Baut", "pcs"),
            material(3, "C-1", "Cat", "klg")};
}

// a new order form with its materials loaded
AddPobahanScreen *openOrderForm(ScreenHarness &h)
{
    h.server.on("caribahan", FakeServer::Answer::rows(materials()));
    auto *form = h.push(new AddPobahanScreen(false));
    if (!QTest::qWaitFor([] { return ctrl<PobahanController>()->bhnList().size() == 3; }, 15000))
        qWarning("materials did not arrive");
    return form;
}

} // namespace

class TestPurchasingForms : public QObject
{
    Q_OBJECT
private slots:
    void newOrderForm()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        QCOMPARE(ctrl<PobahanController>()->bhnList().size(), 3);
        QCOMPARE(form->title(), QString("Tambah Purchase Order Bahan"));
        QVERIFY(!form->field("No. Bukti")->isReadOnly());
        QVERIFY(form->field("Nama Supplier")->isReadOnly());
        QCOMPARE(form->field("Tanggal")->text(), QString("15-12-2026"));
        QCOMPARE(form->lines().size(), 0);
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 0.0"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 0"));
    }

    void pickAddsLineAndClearsField()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "ab");
        QCOMPARE(form->search()->suggestions().size(), 2);
        QCOMPARE(form->search()->suggestions().at(0).cells.at(0), QString("ab-02")); // Baut before Pipa
        form->search()->pick(1);
        QCOMPARE(form->search()->text(), QString());
        QVERIFY(!form->search()->hasFocus());
        auto *c = ctrl<PobahanController>();
        QCOMPARE(c->data_bhn_keranjang()->size(), 1);
        QCOMPARE(c->data_bhn_keranjang()->textValue(0, "KD_BHN").value_or("<none>"), QString("AB-01"));
        QCOMPARE(form->lines().size(), 1);
        QCOMPARE(form->lines()[0]->cell(0)->text(), QString("1."));
        QCOMPARE(form->lines()[0]->cell(1)->text(), QString("AB-01"));
        QCOMPARE(form->lines()[0]->editor(kPrice)->text(), QString("Rp 0"));
        QCOMPARE(form->lines()[0]->editor(kQty)->text(), QString("0.0"));
        // the same material again is a line of its own
        addLine(form, "AB", 1);
        QCOMPARE(c->data_bhn_keranjang()->size(), 2);
        QCOMPARE(form->lines()[1]->cell(0)->text(), QString("2."));
    }

    void typingQuantities_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("footers"); // after each key
        QTest::addColumn<QString>("shownAfter");  // the cell once it lost the focus
        QTest::newRow("25") << "25" << QStringList{"Qty : 2.0", "Qty : 25.0"} << "25.0";
        QTest::newRow("12") << "12" << QStringList{"Qty : 1.0", "Qty : 12.0"} << "12.0";
        QTest::newRow("decimal comma")
            << "2,5" << QStringList{"Qty : 2.0", "Qty : 2.0", "Qty : 2.5"} << "2.5";
        QTest::newRow("decimal point")
            << "0.5" << QStringList{"Qty : 0.0", "Qty : 0.0", "Qty : 0.5"} << "0.5";
    }
    void typingQuantities()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, footers);
        QFETCH(QString, shownAfter);
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        addLine(form, "c");
        QLineEdit *qty = form->lines()[0]->editor(kQty);
        qty->setFocus();
        qty->selectAll();
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(qty, keys.at(i).toLatin1());
            // the focused cell keeps what was typed; the totals follow at once
            QCOMPARE(qty->text(), keys.left(i + 1));
            QCOMPARE(form->totals().value(0)->text(), footers.at(i));
        }
        form->field("Notes")->setFocus();
        QCOMPARE(qty->text(), shownAfter);
    }

    void unreadableQuantityRefusedAtSave()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        auto *c = ctrl<PobahanController>();
        c->nobuktiController->setText("PO-T1");
        addLine(form, "c");
        QLineEdit *qty = form->lines()[0]->editor(kQty);
        qty->setFocus();
        qty->selectAll();
        QTest::keyClicks(qty, "abc");
        form->field("Notes")->setFocus();
        // the text stays visible: it is what will be refused
        QCOMPARE(qty->text(), QString("abc"));
        TestEnv::get().notifier.clear();
        h.server.clearRequests();
        form->simpan();
        QTRY_VERIFY(hasToast("Peringatan !", "Format angka tidak valid"));
        QVERIFY(!TestEnv::get().notifier.lastToast().success);
        QCOMPARE(h.server.count("check_nobukti"), 0);
        QCOMPARE(h.server.count("tambah_header_po_bahan"), 0);
        // a readable quantity mends it
        qty->setFocus();
        qty->selectAll();
        QTest::keyClicks(qty, "3");
        QCOMPARE(c->data_bhn_keranjang()->quantity(0, "QTY"), std::optional<double>(3.0));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 3.0"));
    }

    void priceShowsRupiahWhileTyping()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        addLine(form, "c");
        typeInto(form->lines()[0]->editor(kQty), "2");
        QLineEdit *price = form->lines()[0]->editor(kPrice);
        price->setFocus();
        price->selectAll();
        const QStringList shown{"Rp 1", "Rp 15", "Rp 150", "Rp 1.500"};
        const QStringList totals{"Total : Rp 2", "Total : Rp 30", "Total : Rp 300", "Total : Rp 3.000"};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(price, "1500"[i]);
            QCOMPARE(price->text(), shown[i]);
            QCOMPARE(price->cursorPosition(), int(shown[i].size()));
            QCOMPARE(form->totals().value(1)->text(), totals[i]);
        }
        QCOMPARE(ctrl<PobahanController>()->data_bhn_keranjang()->amount(0, "HARGA"),
                 std::optional(rp(1500)));
        QCOMPARE(form->lines()[0]->cell(kAmount)->text(), QString("Rp 3.000"));
        // a digit typed inside the number: the cursor stays behind it
        price->setCursorPosition(4); // after "Rp 1"
        QTest::keyClick(price, '2');
        QCOMPARE(price->text(), QString("Rp 12.500"));
        QCOMPARE(price->cursorPosition(), 5);
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 25.000"));
    }

    // a growing total never changes what the screen, and so the window, may be resized to
    void typingKeepsSizeConstraints()
    {
        ScreenHarness h(1, {900, 600});
        auto *form = openOrderForm(h);
        addLine(form, "c");
        QCoreApplication::processEvents();
        const QSize minimum = form->minimumSizeHint();
        const QSize window = h.window->minimumSizeHint();
        QLineEdit *price = form->lines()[0]->editor(kPrice);
        price->setFocus();
        QTest::keyClicks(price, "123456789");
        QLineEdit *qty = form->lines()[0]->editor(kQty);
        qty->setFocus();
        QTest::keyClicks(qty, "98765");
        QCoreApplication::processEvents();
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 12.193.209,77"));
        QCOMPARE(form->minimumSizeHint(), minimum);
        QCOMPARE(h.window->minimumSizeHint(), window);
        QCOMPARE(h.window->size(), QSize(900, 600));
    }

    void textCellsKeepNameUntilEnter()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        addLine(form, "c");
        auto *c = ctrl<PobahanController>();
        QLineEdit *name = form->lines()[0]->editor(kName);
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(c->data_bhn_keranjang()->textValue(0, "NA_BHN").value_or("<none>"), QString("Cat"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(c->data_bhn_keranjang()->textValue(0, "NA_BHN").value_or("<none>"), QString());
        QTest::keyClicks(name, "Cat Besi");
        QCOMPARE(c->data_bhn_keranjang()->textValue(0, "NA_BHN").value_or("<none>"), QString("Cat Besi"));
    }

    void deleteRenumbersAndTotals()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        for (const char *q : {"1", "2", "4"}) {
            addLine(form, "c");
            typeInto(form->lines().last()->editor(kQty), q);
        }
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 7.0"));
        form->field("Notes")->setFocus();
        form->removeLine(1);
        QCOMPARE(form->lines().size(), 2);
        QCOMPARE(form->lines()[1]->cell(0)->text(), QString("2."));
        QCOMPARE(form->lines()[1]->editor(kQty)->text(), QString("4.0"));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 5.0"));
    }

    void datePickerSetsOnlyItsField()
    {
        ScreenHarness h(1);
        auto *form = openOrderForm(h);
        auto *c = ctrl<PobahanController>();
        QTest::mouseClick(form->field("Jatuh Tempo"), Qt::LeftButton);
        auto *picker = h.dialog<DatePickerDialog>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2026, 12, 15));
        picker->calendar()->setSelectedDate(QDate(2027, 1, 20));
        buttonWithText(picker, "OK")->click();
        QCOMPARE(c->jtempo(), QDate(2027, 1, 20));
        QCOMPARE(form->field("Jatuh Tempo")->text(), QString("20-1-2027"));
        QCOMPARE(form->field("Tanggal")->text(), QString("15-12-2026"));
        QCOMPARE(c->tgl(), QDate(2026, 12, 15));
        // cancelling keeps the date
        QTest::mouseClick(form->field("Tanggal"), Qt::LeftButton);
        buttonWithText(h.dialog<DatePickerDialog>(), "Batal")->click();
        QCOMPARE(c->tgl(), QDate(2026, 12, 15));
    }

    void editFormLocksFieldsButPickerOpens()
    {
        ScreenHarness h(1);
        h.server.on("select_detail",
                    FakeServer::Answer::rows(Rows{materialLine(9, "AB-01", "Pipa", "btg", "", 1500, 2)}));
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        auto *form = h.push(new AddPobahanScreen(true, orderRow("PO2611BH-4", "2025-11-03")));
        QCOMPARE(form->title(), QString("Edit Purchase Order Bahan"));
        QTRY_COMPARE(form->lines().size(), 1);
        QCOMPARE(form->field("No. Bukti")->text(), QString("PO2611BH-4"));
        QVERIFY(form->field("No. Bukti")->isReadOnly());
        QVERIFY(form->field("Kode Supplier")->isReadOnly());
        QCOMPARE(form->field("Tanggal")->text(), QString("3-11-2025"));
        QCOMPARE(form->lines()[0]->editor(kPrice)->text(), QString("Rp 1.500"));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 2.0"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 3.000"));
        QTest::mouseClick(form->field("Kode Supplier"), Qt::LeftButton);
        QVERIFY(h.dialog<PilihSupplier>());
    }

    void receiptFormHasNoMoney()
    {
        ScreenHarness h(1);
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        auto *form = h.push(new AddTerimabhnScreen(false));
        QTRY_COMPARE_WITH_TIMEOUT(ctrl<TerimabhnController>()->bhnList().size(), 3, 15000);
        QCOMPARE(form->title(), QString("Tambah Penerimaan Bahan"));
        QVERIFY(!form->totals().value(1));
        addLine(form, "a");
        QCOMPARE(form->search()->suggestions().size(), 0); // picked: nothing offered any more
        QCOMPARE(form->lines()[0]->editor(5)->placeholderText(), QString("Qty"));
        typeInto(form->lines()[0]->editor(5), "12");
        QCOMPARE(form->totals().value(0)->text(), QString("Total Qty : 12.0"));
        QVERIFY(form->field("Keterangan"));
    }

    void purchaseLinesTakeOnlyPriceAndQty()
    {
        ScreenHarness h(1);
        auto *form = h.push(new AddBelibahanScreen(false));
        QCOMPARE(form->title(), QString("Tambah Pembelian Bahan"));
        QVERIFY(!form->search());
        auto *c = ctrl<BelibahanController>();
        c->addKeranjang(Row{{"NO_ID", 1}, {"KD_BHN", "AB-01"}, {"NA_BHN", "Pipa"}, {"SATUAN", "btg"}});
        c->lines()->setAmount(0, c->lines()->field("HARGA"), rp(1000.0));
        c->lines()->setQuantity(0, c->lines()->field("QTY"), 2.0);
        QCOMPARE(form->lines().size(), 1);
        QVERIFY(!form->lines()[0]->editor(kName));
        QCOMPARE(form->lines()[0]->cell(kName)->text(), QString("Pipa"));
        QVERIFY(form->lines()[0]->editor(kPrice));
        typeInto(form->lines()[0]->editor(kQty), "5");
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 5.000"));
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingForms)
#include "test_purchasing_forms.moc"
