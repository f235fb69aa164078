#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/supplier_controller.h"
#include "support/screen_harness.h"
#include "support/screen_pixels.h"
#include "view/belibahan/add_belibahan_screen.h"
#include "view/belibahan/pilih_pobahan.h"
#include "view/document/filter_tanggal.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>

namespace {
Row supplier(int id, const QString &kode, const QString &nama, const QString &kota)
{
    return Row{{"NO_ID", id}, {"KODES", kode}, {"NAMAS", nama}, {"KOTA", kota}, {"ALAMAT", "Jl. " + nama}};
}

Rows suppliers()
{
    return {supplier(1, "S001", "CV Sumber Makmur", "Bandung"),
            supplier(2, "S002", "PT Baja Prima", "Bekasi"), supplier(3, "S003", "UD Jaya", "Bogor")};
}

// the supplier picker over a host screen, its three suppliers shown and its entry settled
PilihSupplier *openSupplierPicker(ScreenHarness &h)
{
    h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
    auto *host = h.push(new Screen("host"));
    auto *p = new PilihSupplier(QString(), ctrl<PobahanController>());
    showAnimatedDialog(host, p);
    if (!QTest::qWaitFor([&] { return p->model()->rowCount() == 3 && DialogBarrier::of(p)->isSettled(); }))
        return nullptr;
    return p;
}
// a supplier picker, an order picker or the date filter, opened over a host screen
DialogContent *openDialog(ScreenHarness &h, const QString &kind, DateRangeController &range)
{
    auto *host = h.push(new Screen("host"));
    range.setRange(QDate(2026, 12, 3), QDate(2026, 12, 12));
    if (kind == "filter") {
        FilterTanggal::Binding b;
        b.state = &range;
        b.rangeComplete = [] { return true; };
        auto *d = new FilterTanggal(b);
        showAnimatedDialog_withCallBack(host, d, {}, true);
        return d;
    }
    RowPicker *p = kind == "supplier"
                       ? static_cast<RowPicker *>(new PilihSupplier(QString(), ctrl<PobahanController>()))
                       : new PilihPobahan(QString(), ctrl<BelibahanController>());
    showAnimatedDialog(host, p);
    const int rows = kind == "supplier" ? 3 : 2;
    return QTest::qWaitFor([&] { return p->model()->rowCount() == rows; }) ? p : nullptr;
}
} // namespace

class TestPurchasingPickers : public QObject
{
    Q_OBJECT
private slots:
    void saveWithoutPickIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("supplier") << "supplier";
        QTest::newRow("order") << "order";
    }
    void saveWithoutPickIsRefused()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO-1")}));
        auto *host = h.push(new Screen("host"));
        RowPicker *p = nullptr;
        if (kind == "supplier")
            p = new PilihSupplier(QString(), ctrl<PobahanController>());
        else
            p = new PilihPobahan("PO-NONE", ctrl<BelibahanController>());
        showAnimatedDialog(host, p);
        QTRY_VERIFY(p->model()->rowCount() > 0);
        buttonWithText(p, "Simpan")->click();
        QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
        QVERIFY(p->isVisible());
    }

    // without a mouse: Down moves, Enter or Space chooses the current line;
    // a reader hears each line by its cells and the chosen one selected
    void keysChooseAndAReaderHearsTheChoice_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysChooseAndAReaderHearsTheChoice()
    {
        QFETCH(int, key);
        ScreenHarness h(1);
        auto *p = openSupplierPicker(h);
        QVERIFY(p);
        p->list()->setFocus();
        p->list()->setCurrentIndex(p->model()->index(0));
        QTest::keyClick(p->list(), Qt::Key_Down);
        QTest::keyClick(p->list(), Qt::Key(key));
        QCOMPARE(rowText(*p->chosen(), "KODES"), QString("S002"));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(p->list());
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{1});
        QAccessibleInterface *line = list->tableInterface()->cellAt(1, 0);
        QVERIFY(line->state().selected);
        QVERIFY2(line->text(QAccessible::Name).startsWith("S002, PT Baja Prima"),
                 qPrintable(line->text(QAccessible::Name)));
        // a tap moves the choice, and what the reader hears with it
        tapLine(p, 2);
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{2});
        p->done(QVariant());
    }

    // Once entered, the pickers and the date filter show on screen as they
    // paint themselves, with the rows that came in during the entry.
    void settledDialogsArePainted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("supplier picker") << "supplier";
        QTest::newRow("order picker") << "order";
        QTest::newRow("date filter") << "filter";
    }
    void settledDialogsArePainted()
    {
        QFETCH(QString, kind);
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()).after(100));
        h.server.on("cari_po_bahan",
                    FakeServer::Answer::rows(Rows{orderRow("PO-1"), orderRow("PO-2")}).after(100));
        DateRangeController range;
        DialogContent *d = openDialog(h, kind, range);
        QVERIFY(d);
        QPointer<DialogBarrier> barrier = DialogBarrier::of(d);
        QTRY_VERIFY(barrier->isSettled());
        const QRect inner = d->rect().adjusted(12, 12, -12, -12);
        QTRY_VERIFY2_WITH_TIMEOUT(unpaintedShare(d, inner) < 0.002,
                                  qPrintable(QString("unpainted: %1").arg(unpaintedShare(d, inner))), 2000);
        d->done(QVariant());
        QTRY_VERIFY(!barrier);
    }

    // A reader hears each by its title; the keyboard starts at its search
    // (the filter: its calendar); Escape closes it as "Batal" (the filter's ✕) does
    void escapeClosesAsBatal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("supplier picker") << "supplier"
                                         << "Pilih Supplier";
        QTest::newRow("order picker") << "order"
                                      << "Pilih PO Bahan";
        QTest::newRow("date filter") << "filter"
                                     << "Filter Tanggal";
    }
    void escapeClosesAsBatal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO-1"), orderRow("PO-2")}));
        DateRangeController range;
        DialogContent *d = openDialog(h, kind, range);
        QVERIFY(d);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(d);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), title);
        QPointer<DialogBarrier> barrier = DialogBarrier::of(d);
        QTRY_VERIFY(barrier->isSettled());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && d->isAncestorOf(focus));
        if (auto *p = qobject_cast<RowPicker *>(d))
            QCOMPARE(focus, p->searchField());
        QSignalSpy finished(d, &DialogContent::finished);
        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!finished.at(0).at(0).isValid()); // no value: nothing picked, no range taken
        QTRY_VERIFY(!barrier);
    }

    // a supplier search that fails keeps the rows shown and says "Error"
    void supplierSearchFailureKeepsTheRows()
    {
        ScreenHarness h(1);
        auto *p = openSupplierPicker(h);
        QVERIFY(p);
        h.server.on("carisup", FakeServer::Answer::raw(200, "text/html", "<html>oops</html>"));
        QTest::keyClicks(p->searchField(), "baj");
        // each keystroke's search aborts the one before
        QTRY_COMPARE(h.server.last("carisup")->value("cari"), QString("baj"));
        QTRY_VERIFY(hasToast("Error", "Balasan server bukan JSON yang dikenal (status 200)"));
        QTRY_COMPARE(ctrl<SupplierController>()->requestsInFlight(), 0);
        int errors = 0;
        for (const auto &t : TestEnv::get().notifier.toasts)
            errors += t.title == "Error";
        QCOMPARE(errors, 1); // one banner for the three keystrokes
        QCOMPARE(p->model()->rowCount(), 3);
        p->cancel();
    }

    void supplierPickFillsTheForm()
    {
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        auto *host = h.push(new Screen("host"));
        auto *c = ctrl<PobahanController>();
        auto *p = new PilihSupplier(QString(), c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        QCOMPARE(h.server.last("carisup")->value("cari"), QString());
        tapLine(p, 1);
        QVERIFY(p->model()->isChosen(1));
        QVERIFY(!p->model()->isChosen(0));
        buttonWithText(p, "Simpan")->click();
        QCOMPARE(c->kodesController->text(), QString("S002"));
        QCOMPARE(c->namasController->text(), QString("PT Baja Prima"));
        QCOMPARE(c->kotaController->text(), QString("Bekasi"));
        QCOMPARE(c->alamatController->text(), QString("Jl. PT Baja Prima"));
        QTRY_VERIFY(!h.dialog<PilihSupplier>());
    }

    void supplierPreselectedByName()
    {
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        auto *host = h.push(new Screen("host"));
        auto *c = ctrl<PobahanController>();
        auto *p = new PilihSupplier("UD Jaya", c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        QVERIFY(p->model()->isChosen(2));
        buttonWithText(p, "Simpan")->click();
        QCOMPARE(c->kodesController->text(), QString("S003"));
    }

    // A pick is the row tapped, found by its identity in the rows shown: a
    // search that removed it leaves nothing chosen, one that brings it back
    // (at another place) has it chosen again.
    void pickFollowsSearchReplies_data()
    {
        QTest::addColumn<Rows>("reply");
        QTest::addColumn<int>("chosenAt"); // -1: nothing chosen
        QTest::newRow("removed") << Rows{supplier(7, "S007", "CV Baru", "Depok"),
                                         supplier(8, "S008", "CV Lain", "Solo")}
                                 << -1;
        QTest::newRow("found again") << Rows{supplier(7, "S007", "CV Baru", "Depok"),
                                             supplier(8, "S008", "CV Lain", "Solo"),
                                             supplier(2, "S002", "PT Baja Prima", "Cikarang")}
                                     << 2;
    }
    void pickFollowsSearchReplies()
    {
        QFETCH(Rows, reply);
        QFETCH(int, chosenAt);
        ScreenHarness h(1);
        h.server.once("carisup", FakeServer::Answer::rows(suppliers()));
        h.server.on("carisup", FakeServer::Answer::rows(reply));
        auto *host = h.push(new Screen("host"));
        auto *c = ctrl<PobahanController>();
        auto *p = new PilihSupplier(QString(), c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        tapLine(p, 1);
        QTest::keyClicks(p->searchField(), "cv");
        QTRY_COMPARE(rowText(p->model()->rows().at(1), "KODES"), QString("S008"));
        for (int i = 0; i < p->model()->rowCount(); ++i)
            QCOMPARE(p->model()->isChosen(i), i == chosenAt);
        TestEnv::get().notifier.clear();
        buttonWithText(p, "Simpan")->click();
        if (chosenAt < 0) {
            QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
            QVERIFY(c->kodesController->text().isEmpty());
            QVERIFY(p->isVisible());
            return;
        }
        // the row as the newest reply has it
        QCOMPARE(c->kodesController->text(), QString("S002"));
        QCOMPARE(c->kotaController->text(), QString("Cikarang"));
        QTRY_VERIFY(!h.dialog<PilihSupplier>());
    }

    void batalChangesNothing()
    {
        ScreenHarness h(1);
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        auto *host = h.push(new Screen("host"));
        auto *c = ctrl<PobahanController>();
        c->kodesController->setText("S001");
        auto *p = new PilihSupplier(QString(), c);
        showAnimatedDialog(host, p);
        QTRY_COMPARE(p->model()->rowCount(), 3);
        tapLine(p, 2);
        buttonWithText(p, "Batal")->click();
        QCOMPARE(c->kodesController->text(), QString("S001"));
    }

    // the order picker fills the purchase's header and imports that order's lines
    void orderPickImportsTheSameOrder()
    {
        ScreenHarness h(1);
        Row first = orderRow("PO2612BH-1");
        Row second = orderRow("PO2612BH-2", "2026-12-10", "PT Baja Prima");
        second["KODES"] = "S002";
        second["NOTES"] = "urgent";
        h.server.once("cari_po_bahan", FakeServer::Answer::rows(Rows{first, second}));
        // the search reply after the tap puts another order where the tapped one stood
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(Rows{second, orderRow("PO2612BH-9")}));
        h.server.on("select_detail", [](const FakeServer::Request &r) {
            const double qty = r.value("cari") == "PO2612BH-2" ? 4 : 1;
            return FakeServer::Answer::rows(Rows{materialLine(11, "AB-01", "Pipa", "btg", "", 2500, qty),
                                                 materialLine(12, "C-1", "Cat", "klg", "biru", 40000, 1)});
        });
        auto *form = h.push(new AddBelibahanScreen(false));
        auto *c = ctrl<BelibahanController>();
        const QString tanggal = form->field("Tanggal")->text();
        QTest::mouseClick(form->field("No. PO"), Qt::LeftButton);
        auto *p = h.dialog<PilihPobahan>();
        QVERIFY(p);
        QTRY_COMPARE(p->model()->rowCount(), 2);
        tapLine(p, 1);
        QTest::keyClicks(p->searchField(), "9");
        QTRY_COMPARE(rowText(p->model()->rows().at(1), "NO_BUKTI"), QString("PO2612BH-9"));
        const QPointer<PilihPobahan> closing(p);
        buttonWithText(p, "Simpan")->click();
        QTRY_COMPARE(c->data_bhn_keranjang()->size(), 2);
        QCOMPARE(h.server.last("select_detail")->value("cari"), QString("PO2612BH-2"));
        QCOMPARE(h.server.last("select_detail")->value("tabel"), QString("pod"));
        QCOMPARE(c->nopoController->text(), QString("PO2612BH-2"));
        QCOMPARE(c->kodesController->text(), QString("S002"));
        QCOMPARE(c->namasController->text(), QString("PT Baja Prima"));
        QCOMPARE(c->notesController->text(), QString("urgent"));
        QCOMPARE(c->kotaController->text(), QString("Bandung"));
        // the purchase's own date stays what will be saved
        QCOMPARE(form->field("Tanggal")->text(), tanggal);
        QCOMPARE(form->lines().size(), 2);
        QCOMPARE(c->data_bhn_keranjang()->quantity(0, "QTY"), std::optional<double>(4));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 50.000"));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 5.0"));

        // opened again, the picker shows the imported order as chosen (once
        // the first has gone: while it closes it holds the window)
        QTRY_VERIFY(!closing);
        QTest::mouseClick(form->field("No. PO"), Qt::LeftButton);
        auto *again = h.dialog<PilihPobahan>();
        QVERIFY(again); // a new one: the first is gone
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(Rows{first, second}));
        // the rows of the last search show until the new reply replaces them
        QTRY_COMPARE(rowText(again->model()->rows().at(0), "NO_BUKTI"), QString("PO2612BH-1"));
        QVERIFY(again->model()->isChosen(1));
        QCOMPARE(again->searchField()->text(), QString());
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingPickers)
#include "test_purchasing_pickers.moc"
