#include "controller/pobahan_controller.h"
#include "support/mariadb.h"
#include "support/screen_harness.h"
#include "view/base_widget/save_success.h"
#include "view/home/home_screen.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/widget/autocomplete_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSqlQuery>
#include <QToolButton>

namespace {
constexpr int kPrice = 5, kQty = 6;

Rows materials()
{
    return {material(1, "BS-01", "Besi Siku 40", "btg"), material(2, "BS-02", "Besi Beton 10", "btg"),
            material(3, "CT-01", "Cat Kayu", "klg")};
}

} // namespace

// The typical request: the order register, "Tambah Baru", a supplier, material
// lines, "Simpan", "Tambah Baru" for the next order, "Selesai" back to the register.
class TestPurchaseOrderFlow : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

private slots:
    void initTestCase()
    {
        REQUIRE_MARIADB();
        testdb::useForClient();
        db = testdb::open();
    }

    void typicalRequest()
    {
        testdb::dropAllTables(db);
        testdb::exec(db, "CREATE TABLE po (NO_BUKTI varchar(30), TGL date)");
        testdb::exec(db, "INSERT INTO po VALUES ('PO2612BH-1', '2026-12-01'), ('PO2612BH-2', '2026-12-09'),"
                         " ('PO2611BH-7', '2026-11-30')");
        ScreenHarness h(1);
        testdb::useForClient();
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        h.server.on("carisup", FakeServer::Answer::rows(
                                   Rows{supplier(4, "S004", "CV Sumber Makmur", "Bandung", "Jl. Mawar 5"),
                                        supplier(5, "S005", "PT Baja Prima", "Bekasi", "Jl. Industri 2")}));
        // the server stores what it is sent: the header in the table that is counted
        Rows stored;
        h.server.on("tambah_header_po_bahan", [&](const FakeServer::Request &r) {
            QSqlQuery q(db);
            q.prepare("INSERT INTO po VALUES (?, ?)");
            q.addBindValue(r.value("NO_BUKTI"));
            q.addBindValue(r.value("TGL"));
            q.exec();
            stored.append(
                orderRow(r.value("NO_BUKTI"), r.value("TGL"), r.value("NAMAS"), r.value("TOTAL").toDouble()));
            return FakeServer::Answer();
        });
        h.server.on("tampil_po_bahan",
                    [&](const FakeServer::Request &) { return FakeServer::Answer::rows(stored); });

        // Home, "Transaksi", "Pembelian", "Purchase Order": the register opens on today's (empty) list
        auto *home = h.push(new HomeScreen());
        home->chooseItem("Transaksi", "Pembelian", 201);
        auto *reg = qobject_cast<DataPobahanScreen *>(h.nav->top());
        QVERIFY(reg);
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        QVERIFY(reg->showsEmpty());

        // "Tambah Baru": a new order numbered from this month's count
        reg->addButton()->click();
        QCOMPARE(h.nav->depth(), 3);
        auto *form = qobject_cast<AddPobahanScreen *>(h.nav->top());
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("PO2612BH-3"), 15000);
        auto *c = ctrl<PobahanController>();
        QTRY_COMPARE(c->bhnList().size(), 3);

        // a supplier from the picker
        QTest::mouseClick(form->field("Kode Supplier"), Qt::LeftButton);
        auto *picker = h.dialog<PilihSupplier>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        picker->tap(1);
        picker->save();
        QCOMPARE(form->field("Kode Supplier")->text(), QString("S005"));
        QCOMPARE(form->field("Nama Supplier")->text(), QString("PT Baja Prima"));
        QCOMPARE(form->field("Kota")->text(), QString("Bekasi"));

        // two material lines by the search, then price and quantity
        addLine(form, "bs");
        addLine(form, "ct");
        QCOMPARE(form->lines().size(), 2);
        typeInto(form->lines()[0]->editor(kPrice), "12500");
        typeInto(form->lines()[0]->editor(kQty), "4");
        typeInto(form->lines()[1]->editor(kPrice), "85000");
        typeInto(form->lines()[1]->editor(kQty), "2,5");
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 6.5"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 262.500"));
        form->field("Notes")->setFocus();
        QTest::keyClicks(form->field("Notes"), "kirim Senin");

        // "Simpan": number test, header, lines in order, then the success dialog
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QCOMPARE(h.server.endpoints(), (QStringList{"check_nobukti", "tambah_header_po_bahan",
                                                    "tambah_detail_po_bahan", "tambah_detail_po_bahan"}));
        const auto check = *h.server.last("check_nobukti");
        QCOMPARE(check.value("cari"), QString("PO2612BH-3"));
        QCOMPARE(check.value("tabel"), QString("po"));
        const auto header = h.server.requests("tambah_header_po_bahan").at(0);
        QCOMPARE(header.value("NO_BUKTI"), QString("PO2612BH-3"));
        QCOMPARE(header.value("TGL"), QString("2026-12-15"));
        QCOMPARE(header.value("KODES"), QString("S005"));
        QCOMPARE(header.value("NAMAS"), QString("PT Baja Prima"));
        QCOMPARE(header.value("NOTES"), QString("kirim Senin"));
        QCOMPARE(header.value("TOTAL_QTY"), QString("6.5"));
        QCOMPARE(header.value("TOTAL"), QString("262500.0"));
        QCOMPARE(header.value("USRNM"), QString("budi"));
        const auto lines = h.server.requests("tambah_detail_po_bahan");
        QCOMPARE(lines.at(0).value("REC"), QString("1"));
        QCOMPARE(lines.at(0).value("KD_BHN"), QString("BS-02")); // Besi Beton sorts first
        QCOMPARE(lines.at(0).value("QTY"), QString("4.0"));
        QCOMPARE(lines.at(0).value("HARGA"), QString("12500.0"));
        QCOMPARE(lines.at(1).value("REC"), QString("2"));
        QCOMPARE(lines.at(1).value("QTY"), QString("2.5"));
        QCOMPARE(TestEnv::get().notifier.open, 0);

        // "Tambah Baru": the same form, emptied, with the next number
        auto *success = h.dialog<SaveSuccess>();
        buttonWithText(success, "Tambah Baru")->click();
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("PO2612BH-4"), 15000);
        QCOMPARE(h.nav->top(), form);
        QCOMPARE(form->lines().size(), 0);
        QCOMPARE(form->field("Kode Supplier")->text(), QString());
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 0.0"));

        // a second order, then "Selesai": back to the register, which reloads
        QTest::mouseClick(form->field("Kode Supplier"), Qt::LeftButton);
        picker = h.dialog<PilihSupplier>();
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        picker->tap(0);
        picker->save();
        addLine(form, "ct");
        typeInto(form->lines()[0]->editor(kQty), "1");
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QCOMPARE(h.server.requests("tambah_header_po_bahan").at(0).value("NO_BUKTI"), QString("PO2612BH-4"));
        buttonWithText(h.dialog<SaveSuccess>(), "Selesai")->click();
        QTRY_COMPARE(h.nav->depth(), 2);
        QCOMPARE(h.nav->top(), reg);
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        QTRY_COMPARE(reg->model()->rowCount(), 2);
        QCOMPARE(rowText(reg->model()->rows().at(0), "NO_BUKTI"), QString("PO2612BH-3"));
        QVERIFY(!reg->showsEmpty());
    }
};

PEMBELIAN_TEST_MAIN(TestPurchaseOrderFlow)
#include "test_purchase_order_flow.moc"
