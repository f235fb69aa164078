// Renders the payables screens with plausible data to PNG files, as a user
// sees them: a payable transaction entered from a purchase, a payment that
// settles two purchases, and a register of 120 transactions paged through.
#include "controller/hutbahan_controller.h"
#include "controller/thutbahan_controller.h"
#include "purchasing_screens/screen_harness.h"
#include "view/hutbahan/add_hutbahan_screen.h"
#include "view/hutbahan/data_hutbahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/thutbahan/data_thutbahan_screen.h"
#include "view/thutbahan/pilih_belibahan.h"
#include "view/thutbahan/tambah_thutbahan_screen.h"
#include "view/widget/autocomplete_field.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using Answer = FakeServer::Answer;

namespace {
Rows purchases()
{
    return {Row{{"NO_ID", 1},
                {"NO_BUKTI", "BL2612BH-1"},
                {"KODES", "S004"},
                {"NAMAS", "CV Sumber Makmur"},
                {"NOTES", "Besi siku 40 x 40"},
                {"TOTAL", 2750000}},
            Row{{"NO_ID", 2},
                {"NO_BUKTI", "BL2612BH-2"},
                {"KODES", "S005"},
                {"NAMAS", "PT Baja Prima"},
                {"NOTES", "Baut dan mur"},
                {"TOTAL", "1250000.00"}},
            Row{{"NO_ID", 3},
                {"NO_BUKTI", "BL2612BH-3"},
                {"KODES", "S004"},
                {"NAMAS", "CV Sumber Makmur"},
                {"NOTES", "Cat kayu"},
                {"TOTAL", 480000}},
            Row{{"NO_ID", 4},
                {"NO_BUKTI", "BL2612BH-4"},
                {"KODES", "S007"},
                {"NAMAS", "UD Jaya Abadi"},
                {"TOTAL", 12500000}}};
}

Rows records(int n)
{
    static const QStringList names{"CV Sumber Makmur", "PT Baja Prima", "UD Jaya Abadi",
                                   "Toko Bangunan Sentosa"};
    Rows out;
    for (int i = 1; i <= n; ++i)
        out.append(
            Row{{"NO_ID", i},
                {"NO_BUKTI", QString("THUT26%1BH-%2").arg(i > 60 ? "12" : "11").arg(i)},
                {"TGL", QString("2026-%1-%2").arg(i > 60 ? "12" : "11").arg(1 + i % 28, 2, 10, QChar('0'))},
                {"NO_BELI", QString("BL2612BH-%1").arg(i)},
                {"KODES", QString("S00%1").arg(1 + i % 4)},
                {"NAMAS", names.at(i % 4)},
                {"TOTAL", 125000.0 * (1 + i % 9)}});
    return out;
}

void shoot(ScreenHarness &h, const QString &dir, const QString &name)
{
    grabScreen(h.window.get(), QDir(dir).filePath(name + ".png"));
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshotMain(argc, argv, [](const QString &dir) {
        ScreenHarness h(1);
        const Rows all = records(120);
        h.server.on("tampil_thut_bahan", Answer::rows(all));
        h.server.on("thut_paginate_bahan", [all](const FakeServer::Request &r) {
            return Answer::rows(all.mid(r.value("offset").toInt(), r.value("limit").toInt()));
        });
        h.server.on("count_thutpaginate_bahan", Answer::count(int(all.size())));
        h.server.on("cari_beli_bahan", Answer::rows(purchases()));
        h.server.on("cari_beli_bahan_hut", Answer::rows(purchases()));
        h.server.on("carisup", Answer::rows(Rows{Row{{"NO_ID", 4},
                                                     {"KODES", "S004"},
                                                     {"NAMAS", "CV Sumber Makmur"},
                                                     {"KOTA", "Bandung"},
                                                     {"ALAMAT", "Jl. Mawar 5"}},
                                                 Row{{"NO_ID", 5},
                                                     {"KODES", "S005"},
                                                     {"NAMAS", "PT Baja Prima"},
                                                     {"KOTA", "Bekasi"},
                                                     {"ALAMAT", "Jl. Industri 2"}}}));

        // the transaction register, then a page of 50, then the last page
        auto *reg = h.push(new DataThutbahanScreen());
        QTest::qWait(300);
        shoot(h, dir, "01_thutbahan_register_all");
        typeInto(reg->pageField(), "2");
        QTest::keyClick(reg->pageField(), Qt::Key_Return);
        QTest::qWait(300);
        shoot(h, dir, "02_thutbahan_register_page2");
        reg->nextButton()->click();
        QTest::qWait(300);
        shoot(h, dir, "03_thutbahan_register_page3");

        // a transaction entered from a purchase
        reg->addButton()->click();
        auto *form = qobject_cast<TambahThutbahanScreen *>(h.nav->top());
        QTest::qWait(300);
        QTest::mouseClick(form->input("No Beli"), Qt::LeftButton);
        auto *picker = h.dialog<PilihBelibahan>();
        QTest::qWait(300);
        picker->tap(1);
        shoot(h, dir, "04_pilih_belibahan");
        picker->save();
        typeInto(form->input("No Bukti"), "THUT2612BH-5");
        typeInto(form->input("Total"), "1250000");
        typeInto(form->input("Notes"), "termin pertama");
        shoot(h, dir, "05_thutbahan_form");
        form->saveButton()->click();
        QTest::qWait(400);
        shoot(h, dir, "06_thutbahan_after_save");
        h.nav->top()->backButton()->click();
        QTest::qWait(300);

        // a payment that settles two purchases
        Row posted = orderRow("HUT2612BH-2", "2026-12-15", "PT Baja Prima", 1250000);
        posted.insert("POSTED", 1);
        h.server.on(
            "tampil_hut_bahan",
            Answer::rows(Rows{orderRow("HUT2612BH-1", "2026-12-14", "CV Sumber Makmur", 2750000), posted}));
        auto *payments = h.push(new DataHutbahanScreen());
        QTest::qWait(300);
        shoot(h, dir, "07_hutbahan_register");
        payments->addButton()->click();
        auto *pay = qobject_cast<AddHutbahanScreen *>(h.nav->top());
        QTest::qWait(400);
        QTest::mouseClick(pay->field("Kode Supplier"), Qt::LeftButton);
        auto *sup = h.dialog<PilihSupplier>();
        QTest::qWait(300);
        sup->tap(0);
        shoot(h, dir, "08_hutbahan_supplier_picker");
        sup->save();
        QTest::qWait(400); // the picker's closing transition
        pay->search()->setFocus();
        QTest::keyClicks(pay->search(), "bl");
        QTest::qWait(200);
        shoot(h, dir, "09_hutbahan_purchase_search");
        pay->search()->pick(0);
        pay->search()->setFocus();
        QTest::keyClicks(pay->search(), "BL2612BH-1");
        pay->search()->pick(0);
        typeInto(pay->lines()[0]->editor(4), "1000000");
        typeInto(pay->lines()[1]->editor(4), "2750000");
        // no database here to count this month's payments: the number is typed
        typeInto(pay->field("No. Bukti"), "HUT2612BH-3");
        pay->lines()[1]->editor(2)->setFocus();
        shoot(h, dir, "10_hutbahan_form");
        pay->saveButton()->click();
        QTest::qWait(400);
        shoot(h, dir, "11_hutbahan_saved");
    });
}
