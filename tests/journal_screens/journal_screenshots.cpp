#include "controller/memo_controller.h"
#include "controller/mutasibhn_controller.h"
#include "controller/mutasibrg_controller.h"
#include "controller/pakaibhn_controller.h"
#include "support/screenshots.h"
#include "view/base_widget/toast.h"
#include "view/memo/add_memo_screen.h"
#include "view/memo/memo_screen.h"
#include "view/mutasibhn/add_mutasibhn_screen.h"
#include "view/mutasibhn/mutasibhn_screen.h"
#include "view/mutasibrg/add_mutasibrg_screen.h"
#include "view/mutasibrg/mutasibrg_screen.h"
#include "view/pakaibhn/add_pakaibhn_screen.h"
#include "view/pakaibhn/pakaibhn_screen.h"
#include "view/widget/autocomplete_field.h"

#include <QLineEdit>

namespace {
using namespace screenshots;

// banners and the overlay drawn over the harness window, as the client shows them
struct ShownNotifications
{
    NotificationLayer layer;
    explicit ShownNotifications(QWidget *window) : layer(window) { services::setNotifier(&layer); }
    ~ShownNotifications() { services::setNotifier(&TestEnv::get().notifier); }
};

Rows accounts()
{
    return {Row{{"NO_ID", 1}, {"ACNO", "1101"}, {"NAMA", "Kas Besar"}, {"URAIAN", "kas kantor pusat"}},
            Row{{"NO_ID", 2}, {"ACNO", "1102"}, {"NAMA", "Bank BCA"}, {"URAIAN", "rekening operasional"}},
            Row{{"NO_ID", 3}, {"ACNO", "1103"}, {"NAMA", "Piutang Usaha"}, {"URAIAN", ""}},
            Row{{"NO_ID", 4}, {"ACNO", "2101"}, {"NAMA", "Hutang Dagang"}, {"URAIAN", "pemasok bahan"}},
            Row{{"NO_ID", 5}, {"ACNO", "4101"}, {"NAMA", "Penjualan"}, {"URAIAN", "penjualan barang"}},
            Row{{"NO_ID", 6}, {"ACNO", "5101"}, {"NAMA", "Beban Gaji"}, {"URAIAN", ""}}};
}

Rows journals()
{
    Rows out;
    const QStringList notes{"Penyesuaian kas akhir bulan", "Koreksi piutang CV Jaya",
                            "Gaji karyawan Desember", "Pelunasan hutang dagang", "Penjualan tunai gudang 2"};
    const QList<double> amounts{3500000, 1250000, 18750000, 4200500, 960000};
    for (int i = 0; i < notes.size(); ++i)
        out.append(Row{{"NO_ID", i + 1},
                       {"NO_BUKTI", QString("MEMO2612B-%1").arg(i + 1)},
                       {"TGL", QString("2026-12-%1").arg(3 * i + 1, 2, 10, QChar('0'))},
                       {"KET", notes[i]},
                       {"DEBET", amounts[i]},
                       {"KREDIT", QString::number(amounts[i], 'f', 2)},
                       {"POSTED", i == 1 ? 1 : 0}});
    return out;
}

Rows materials()
{
    return {material(1, "BS-01", "Besi Siku 40x40", "btg"), material(2, "BS-02", "Besi Beton 10mm", "btg"),
            material(3, "CT-01", "Cat Kayu Putih", "klg", "untuk rangka")};
}

Rows goods()
{
    return {Row{{"NO_ID", 1}, {"KD_BRG", "RK-01"}, {"NA_BRG", "Rak Besi 4 Susun"}, {"SATUAN", "unit"}},
            Row{{"NO_ID", 2}, {"KD_BRG", "RK-02"}, {"NA_BRG", "Rak Besi 5 Susun"}, {"SATUAN", "unit"}}};
}

Rows stockDocuments(const QString &prefix, const QStringList &notes)
{
    Rows out;
    for (int i = 0; i < notes.size(); ++i)
        out.append(Row{{"NO_ID", i + 1},
                       {"NO_BUKTI", QString("%1%2").arg(prefix).arg(i + 1)},
                       {"TGL", QString("2026-12-1%1").arg(i)},
                       {"NOTES", notes[i]},
                       {"TOTAL_QTY", i == 1 ? QJsonValue("12.50") : QJsonValue(4 * (i + 1))},
                       {"POSTED", i == 2 ? 1 : 0}});
    return out;
}

void run()
{
    {
        ScreenHarness h(1);
        h.server.on("tampil_memo", FakeServer::Answer::rows(journals()));
        auto *reg = h.push(new MemoScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 5);
        ctrl<MemoController>()->setSelectedIndex(2);
        shot(h, "01_memo_register");

        h.server.on("tampilacc", FakeServer::Answer::rows(accounts()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddMemoScreen *>(h.nav->top());
        auto *c = ctrl<MemoController>();
        QTRY_COMPARE(c->data_accountList().size(), 6);
        c->nobuktiController->setText("MEMO2612B-6");
        c->ketController->setText("Setoran penjualan dan pelunasan hutang");
        for (const char *code : {"1101", "1102", "4101", "2101"})
            addLine(form, code);
        typeCells(form, {{0, 4, "2500000"}, {1, 4, "1000000"}, {2, 5, "3000000"}, {3, 5, "500000"}});
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "1");
        shot(h, "02_memo_account_search");
        form->search()->clear();
        form->field("Keterangan")->setFocus();
        shot(h, "03_memo_form_balanced");

        ShownNotifications shown(h.window.get());
        typeInto(form->lines()[3]->editor(5), "450000");
        form->field("Keterangan")->setFocus();
        form->saveButton()->click();
        shot(h, "04_memo_form_unbalanced_refused");
    }
    {
        ScreenHarness h(2);
        h.server.on("tampil_memo", FakeServer::Answer::rows(journals()));
        auto *reg = h.push(new MemoScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 5);
        shot(h, "05_memo_register_staff");
    }
    {
        ScreenHarness h(1);
        h.server.on("tampil_mutasibhn", FakeServer::Answer::rows(stockDocuments(
                                            "KA2612B-", {"Stok opname gudang 1", "Selisih hitung besi beton",
                                                         "Opname akhir tahun"})));
        auto *reg = h.push(new MutasibhnScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 3);
        shot(h, "06_mutasibhn_register");
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddMutasibhnScreen *>(h.nav->top());
        auto *c = ctrl<MutasibhnController>();
        QTRY_COMPARE(c->bhnList().size(), 3);
        c->nobuktiController->setText("KA2612B-4");
        c->notesController->setText("Stok opname gudang 2");
        addLine(form, "bs", 1);
        addLine(form, "ct");
        typeCells(form,
                  {{0, 4, "2"}, {0, 5, "120"}, {0, 6, "118"}, {1, 4, "2,5"}, {1, 5, "14"}, {1, 6, "11.5"}});
        form->field("Keterangan")->setFocus();
        shot(h, "07_mutasibhn_form");
    }
    {
        ScreenHarness h(1);
        h.server.on("caribrg", FakeServer::Answer::rows(goods()));
        auto *form = h.push(new AddMutasibrgScreen(false));
        auto *c = ctrl<MutasibrgController>();
        QTRY_COMPARE(c->brgList().size(), 2);
        c->nobuktiController->setText("KA2612B-1");
        c->notesController->setText("Opname barang jadi");
        addLine(form, "rk");
        typeCells(form, {{0, 4, "3"}, {0, 5, "40"}, {0, 6, "37"}});
        form->field("Keterangan")->setFocus();
        shot(h, "08_mutasibrg_form");
    }
    {
        ScreenHarness h(1);
        h.server.on("tampil_pakaibahan",
                    FakeServer::Answer::rows(stockDocuments(
                        "PK2612BH-", {"Produksi rak 4 susun", "Produksi rak 5 susun", "Perbaikan mesin"})));
        auto *reg = h.push(new PakaibhnScreen());
        QTRY_COMPARE(reg->model()->rowCount(), 3);
        ctrl<PakaibhnController>()->setSelectedIndex(0);
        shot(h, "09_pakaibhn_register");
        h.server.on("caribahan", FakeServer::Answer::rows(materials()));
        reg->addButton()->click();
        auto *form = qobject_cast<AddPakaibhnScreen *>(h.nav->top());
        auto *c = ctrl<PakaibhnController>();
        QTRY_COMPARE(c->bhnList().size(), 3);
        c->nobuktiController->setText("PK2612BH-4");
        c->notesController->setText("Produksi rak 4 susun batch 3");
        addLine(form, "bs");
        addLine(form, "ct");
        typeCells(form, {{0, 5, "24"}, {1, 5, "1,5"}});
        form->field("Keterangan")->setFocus();
        shot(h, "10_pakaibhn_form");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshots::main(argc, argv, run);
}
