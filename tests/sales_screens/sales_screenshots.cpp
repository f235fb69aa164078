#include "sales_screens_fixture.h"
#include "support/screenshots.h"
#include "view/document/filter_tanggal.h"
#include "view/jual/add_jual_screen.h"
#include "view/jual/pilih_surat.h"
#include "view/so/add_so_screen.h"
#include "view/so/pilih_customer.h"
#include "view/surat/add_surat_screen.h"
#include "view/surat/pilih_so.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/date_range_picker.h"

#include "core/task_util.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {
using namespace screenshots;

Row document(const QString &prefix, int i, const QString &namac, double total, double qty)
{
    Row r = salesRow(QString("%1%2").arg(prefix).arg(i), QString("2026-12-%1").arg(i * 3, 2, 10, QChar('0')),
                     namac, total);
    r["NO_ID"] = i;
    r["TOTAL_QTY"] = qty;
    r["KODEC"] = QString("C%1").arg(6 + i, 3, 10, QChar('0'));
    return r;
}

Rows documents(const QString &prefix)
{
    return {document(prefix, 1, "Toko Maju & Sons", 1250000, 12),
            document(prefix, 2, "CV Ñusa + Jaya", 8420500, 40.5),
            document(prefix, 3, "PT Sinar Jaya Abadi", 315000, 3),
            document(prefix, 4, "UD Berkah Sentosa", 2760000, 24)};
}

Rows lines()
{
    Row a = goodsLine(11, "KP-01", 45000, 10, "kemasan 250 g");
    a["NA_BRG"] = "Kopi Bubuk & Gula";
    Row b = goodsLine(12, "TH-01", 12500, 24);
    b["NA_BRG"] = "Teh Celup + Madu";
    Row c = goodsLine(13, "GL-01", 18750, 6, "botol kaca");
    c["NA_BRG"] = "Gula Aren Cair";
    return {a, b, c};
}

void walk()
{
    ScreenHarness h(1);
    h.server.on("tampil_so", FakeServer::Answer::rows(documents("SO2612BRG-")));
    h.server.on("tampil_surat_jalan", FakeServer::Answer::rows(documents("SJ2612BR-")));
    h.server.on("tampil_jual", FakeServer::Answer::rows(documents("JL2612BR-")));
    h.server.on("cari_so", FakeServer::Answer::rows(documents("SO2612BRG-")));
    h.server.on("cari_surat_jalan", FakeServer::Answer::rows(documents("SJ2612BR-")));
    h.server.on("caricus", FakeServer::Answer::rows(customers()));
    h.server.on("caribrg", FakeServer::Answer::rows(goods()));
    h.server.on("select_detail", FakeServer::Answer::rows(lines()));

    // sales orders: register, filter, form, customer picker, goods search
    auto *orders = openRegister(h, "so");
    QTRY_COMPARE(orders->model()->rowCount(), 4);
    ctrl<SoController>()->setSelectedIndex(1);
    shot(h, "01_so_register");
    filterShots(h, orders);
    QTest::qWait(400);

    orders->addButton()->click();
    auto *order = qobject_cast<AddSoScreen *>(h.nav->top());
    QTRY_COMPARE(ctrl<SoController>()->brgList().size(), 4);
    ctrl<SoController>()->nobuktiController->setText("SO2612BRG-5");
    pickerShot<PilihCustomer>(h, order, "Kode Customer", 3, 1, "04_pilih_customer");
    addLine(order, "kp", 1);
    addLine(order, "kp", 0);
    typeCells(order, {{0, 5, "45000"}, {0, 6, "10"}, {1, 5, "52500"}, {1, 6, "2,5"}});
    formShots(h, order, "antar sebelum jam 10", "k", "05_so_form_autocomplete", "06_so_form");
    h.nav->pop();
    QTest::qWait(400);
    h.nav->pop();
    QTest::qWait(400);

    // delivery notes: register, form, order picker
    auto *notes = openRegister(h, "sj");
    QTRY_COMPARE(notes->model()->rowCount(), 4);
    shot(h, "07_sj_register");
    notes->addButton()->click();
    auto *note = qobject_cast<AddSuratScreen *>(h.nav->top());
    ctrl<SuratController>()->nobuktiController->setText("SJ2612BR-5");
    QTest::mouseClick(note->field("No. SO"), Qt::LeftButton);
    auto *pickOrder = h.dialog<PilihSo>();
    QTRY_COMPARE(pickOrder->model()->rowCount(), 4);
    tapLine(pickOrder, 1);
    shot(h, "08_pilih_so");
    pickOrder->save();
    QTest::qWait(450);
    QTRY_COMPARE(note->lines().size(), 3);
    typeInto(note->lines()[1]->editor(5), "20");
    note->field("Notes")->setFocus();
    shot(h, "09_sj_form");
    h.nav->pop();
    QTest::qWait(400);
    h.nav->pop();
    QTest::qWait(400);

    // sales: register, form, delivery-note picker
    auto *sales = openRegister(h, "jl");
    QTRY_COMPARE(sales->model()->rowCount(), 4);
    ctrl<JualController>()->setSelectedIndex(0);
    shot(h, "10_jl_register");
    sales->addButton()->click();
    auto *sale = qobject_cast<AddJualScreen *>(h.nav->top());
    ctrl<JualController>()->nobuktiController->setText("JL2612BR-5");
    QTest::mouseClick(sale->field("No. SJ"), Qt::LeftButton);
    auto *pickNote = h.dialog<PilihSurat>();
    QTRY_COMPARE(pickNote->model()->rowCount(), 4);
    tapLine(pickNote, 2);
    shot(h, "11_pilih_surat");
    pickNote->save();
    QTest::qWait(450);
    QTRY_COMPARE(sale->lines().size(), 3);
    typeInto(sale->lines()[2]->editor(5), "19500");
    sale->field("Notes")->setFocus();
    shot(h, "12_jl_form");

    // a long note, scrolled half-way: only the lines in view have editors
    Rows many;
    for (int i = 0; i < 60; ++i) {
        Row line = lines().at(i % 3);
        line["NO_ID"] = i + 1;
        line["KD_BRG"] = QString("BR-%1").arg(i + 1, 3, 10, QChar('0'));
        many.append(line);
    }
    h.server.on("select_detail", FakeServer::Answer::rows(many));
    startDetached(ctrl<JualController>()->importDataFromSJ(documents("SJ2612BR-").at(0)), "import");
    QTRY_COMPARE(ctrl<JualController>()->lines()->size(), 60);
    auto *scroll = sale->findChild<QScrollArea *>();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    shot(h, "15_jl_form_long_scrolled");
}

void staffAndEmpty()
{
    {
        ScreenHarness h(3);
        h.server.on("tampil_jual", FakeServer::Answer::rows(documents("JL2612BR-")));
        auto *sales = openRegister(h, "jl");
        QTRY_COMPARE(sales->model()->rowCount(), 4);
        shot(h, "13_jl_register_staff");
    }
    {
        ScreenHarness h(1);
        openRegister(h, "sj");
        QTRY_COMPARE(h.server.count("tampil_surat_jalan"), 1);
        shot(h, "14_sj_register_empty");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshots::main(argc, argv, [] {
        walk();
        staffAndEmpty();
    });
}
