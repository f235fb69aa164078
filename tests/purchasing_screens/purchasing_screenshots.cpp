#include "controller/belibahan_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/terimabhn_controller.h"
#include "support/screenshots.h"
#include "view/belibahan/add_belibahan_screen.h"
#include "view/belibahan/data_belibahan_screen.h"
#include "view/belibahan/pilih_pobahan.h"
#include "view/document/filter_tanggal.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/terimabhn/add_terimabhn_screen.h"
#include "view/terimabhn/terimabhn_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/date_range_picker.h"

#include <QLineEdit>
#include <QListView>

namespace {
using namespace screenshots;

Row order(int i, const QString &namas, double total, const QString &tgl)
{
    Row r = orderRow(QString("PO2612BH-%1").arg(i), tgl, namas, total);
    r["NO_ID"] = i;
    return r;
}

Rows orders()
{
    return {order(1, "CV Sumber Makmur", 1250000, "2026-12-01T17:00:00.000Z"),
            order(2, "PT Baja Prima", 8420500, "2026-12-03"), order(3, "UD Jaya Abadi", 315000, "2026-12-09"),
            order(4, "CV Cat Warna Indah", 2760000, "2026-12-12"),
            order(5, "PT Kayu Lestari", 980000, "2026-12-15")};
}

Rows materials()
{
    return {material(1, "BS-01", "Besi Siku 40x40", "btg"), material(2, "BS-02", "Besi Beton 10mm", "btg"),
            material(3, "BS-03", "Besi Plat 3mm", "lbr"),
            material(4, "CT-01", "Cat Kayu Putih", "klg", "5 kg")};
}

Rows suppliers()
{
    return {supplier(4, "S004", "CV Sumber Makmur", "Bandung", "Jl. Mawar 5"),
            supplier(5, "S005", "PT Baja Prima", "Bekasi", "Jl. Industri Raya 2"),
            supplier(6, "S006", "UD Jaya Abadi", "Bogor", "Jl. Pajajaran 17")};
}

Rows orderLines()
{
    return {materialLine(11, "BS-01", "Besi Siku 40x40", "btg", "", 125000, 10),
            materialLine(12, "CT-01", "Cat Kayu Putih", "klg", "putih", 85000, 2.5)};
}

void run()
{
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", FakeServer::Answer::rows(orders()));
        auto *reg = h.push(new DataPobahanScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 5);
        ctrl<PobahanController>()->setSelectedIndex(1);
        shot(h, "01_po_register_manager");
        // the keyboard's current card: Tab into the list, two cards down
        reg->list()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(reg->list(), Qt::Key_Down);
        QTest::keyClick(reg->list(), Qt::Key_Down);
        shot(h, "01b_po_register_keyboard");
        filterShots(h, reg);

        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        h.server.on("carisup", FakeServer::Answer::rows(suppliers()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddPobahanScreen *>(h.nav->top());
        QTRY_COMPARE(ctrl<PobahanController>()->bhnList().size(), 4);
        ctrl<PobahanController>()->nobuktiController->setText("PO2612BH-6");
        pickerShot<PilihSupplier>(h, form, "Kode Supplier", 3, 1, "04_pilih_supplier");
        addLine(form, "bs", 1);
        addLine(form, "bs", 0);
        typeCells(form, {{0, 5, "95000"}, {0, 6, "12"}, {1, 5, "125000"}, {1, 6, "4"}});
        formShots(h, form, "kirim ke gudang 2", "b", "05_po_form_autocomplete", "06_po_form");
    }
    {
        ScreenHarness h(2);
        h.server.on("tampil_po_bahan", FakeServer::Answer::rows(orders()));
        auto *reg = h.push(new DataPobahanScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 5);
        shot(h, "07_po_register_staff");
    }
    {
        ScreenHarness h(1);
        auto *reg = h.push(new DataPobahanScreen());
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        shot(h, "08_register_empty");
        Q_UNUSED(reg);
    }
    {
        ScreenHarness h(1);
        Rows receipts;
        for (int i = 1; i <= 4; ++i) {
            Row r{{"NO_ID", i},
                  {"NO_BUKTI", QString("TR2612BH-%1").arg(i)},
                  {"TGL", "2026-12-1" + QString::number(i)},
                  {"NOTES", i % 2 ? "Terima dari PT Baja Prima" : "Retur gudang"},
                  {"TOTAL_QTY", i == 2 ? QJsonValue(12) : QJsonValue(12.5 * i)},
                  {"POSTED", i == 3 ? 1 : 0}};
            receipts.append(r);
        }
        h.server.on("tampil_terimabahan", FakeServer::Answer::rows(receipts));
        auto *reg = h.push(new TerimabhnScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 4);
        shot(h, "09_receipt_register");
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddTerimabhnScreen *>(h.nav->top());
        QTRY_COMPARE(ctrl<TerimabhnController>()->bhnList().size(), 4);
        ctrl<TerimabhnController>()->nobuktiController->setText("TR2612BH-5");
        ctrl<TerimabhnController>()->keteranganController->setText("Penerimaan dari PO2612BH-2");
        addLine(form, "ct");
        addLine(form, "bs");
        typeCells(form, {{0, 5, "6"}, {1, 5, "2,5"}});
        form->field("Keterangan")->setFocus();
        shot(h, "10_receipt_form");
    }
    {
        ScreenHarness h(1);
        Rows purchases;
        for (int i = 1; i <= 3; ++i) {
            Row r = orderRow(QString("BL2612BH-%1").arg(i), "2026-12-1" + QString::number(i),
                             i == 2 ? "PT Baja Prima" : "CV Sumber Makmur", 1462500.0 * i);
            if (i == 3)
                r.remove("NETT");
            purchases.append(r);
        }
        h.server.on("tampil_beli_bahan", FakeServer::Answer::rows(purchases));
        auto *reg = h.push(new DataBelibahanScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 3);
        shot(h, "11_purchase_register");
        h.server.on("cari_po_bahan", FakeServer::Answer::rows(orders()));
        h.server.on("select_detail", FakeServer::Answer::rows(orderLines()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddBelibahanScreen *>(h.nav->top());
        ctrl<BelibahanController>()->nobuktiController->setText("BL2612BH-4");
        QTest::mouseClick(form->field("No. PO"), Qt::LeftButton);
        auto *p = h.dialog<PilihPobahan>();
        QTRY_COMPARE(p->model()->rowCount(), 5);
        p->tap(0);
        shot(h, "12_pilih_po");
        p->save();
        QTest::qWait(450);
        QTRY_COMPARE(form->lines().size(), 2);
        form->field("Notes")->setFocus();
        shot(h, "13_purchase_form");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshots::main(argc, argv, run);
}
