#include "controller/belibahan_controller.h"
#include "support/screen_harness.h"
#include "view/base_widget/save_success.h"
#include "view/belibahan/add_belibahan_screen.h"
#include "view/belibahan/data_belibahan_screen.h"
#include "view/belibahan/pilih_pobahan.h"
#include "view/widget/autocomplete_field.h"

#include <QLineEdit>

namespace {

template <class Form> Form *openAdd(ScreenHarness &h, DocumentRegisterScreen *reg)
{
    reg->addButton()->click();
    auto *form = qobject_cast<Form *>(h.nav->top());
    Q_ASSERT(form);
    return form;
}
} // namespace

// A purchase filled from its order, saved, and "Tambah Baru" after it.
class TestPurchasingSaves : public QObject
{
    Q_OBJECT
private slots:
    void purchaseFilledFromOrder()
    {
        ScreenHarness h(1);
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(Rows{orderRow("PO2612BH-2")}));
        h.server.on("select_detail", FakeServer::Answer::rows(Rows{
                                         materialLine(11, "BS-01", "Besi Siku", "btg", "", 125000, 10)}));
        auto *reg = h.push(new DataBelibahanScreen());
        QTRY_COMPARE(h.server.count("tampil_beli_bahan"), 1);
        auto *form = openAdd<AddBelibahanScreen>(h, reg);
        auto *c = ctrl<BelibahanController>();
        typeInto(form->field("No. Bukti"), "BL2612BH-5");
        QTest::mouseClick(form->field("No. PO"), Qt::LeftButton);
        auto *picker = h.dialog<PilihPobahan>();
        QTRY_COMPARE(picker->model()->rowCount(), 1);
        picker->tap(0);
        picker->save();
        QTRY_COMPARE(form->lines().size(), 1);
        // the price and quantity of the order, then adjusted
        typeInto(form->lines()[0]->editor(6), "8");
        typeInto(form->lines()[0]->editor(5), "120000");
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 960.000"));
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        const auto header = *h.server.last("tambah_header_beli_bahan");
        QCOMPARE(header.value("NO_BUKTI"), QString("BL2612BH-5"));
        QCOMPARE(header.value("NO_PO"), QString("PO2612BH-2"));
        QCOMPARE(header.value("KODES"), QString("S001"));
        QCOMPARE(header.value("TGL"), QString("2026-12-15"));
        QCOMPARE(header.value("TOTAL"), QString("960000.0"));
        const auto line = *h.server.last("tambah_detail_beli_bahan");
        QCOMPARE(line.value("HARGA"), QString("120000.0"));
        QCOMPARE(line.value("QTY"), QString("8.0"));
        // "Tambah Baru": the same form, emptied
        buttonWithText(h.dialog<SaveSuccess>(), "Tambah Baru")->click();
        QTRY_COMPARE(form->lines().size(), 0);
        QCOMPARE(form->field("No. PO")->text(), QString());
        QCOMPARE(h.nav->top(), form);
        QCOMPARE(c->data_bhn_keranjang()->size(), 0);
    }
};

PEMBELIAN_TEST_MAIN(TestPurchasingSaves)
#include "test_purchasing_saves.moc"
