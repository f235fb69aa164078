#include "sales_screens_fixture.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/jual/add_jual_screen.h"
#include "view/jual/pilih_surat.h"
#include "view/so/add_so_screen.h"
#include "view/so/pilih_customer.h"
#include "view/surat/add_surat_screen.h"
#include "view/surat/pilih_so.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/cells.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
// columns of an order or sale line: No., code, name, unit, note, price, qty, amount
constexpr int kPrice = 5, kQty = 6, kAmount = 7;
// a delivery-note line: No., code, name, unit, note, qty
constexpr int kNoteQty = 5;
} // namespace

class TestSalesScreens : public QObject
{
    Q_OBJECT
private slots:
    void orderFormTakesCustomerAndGoods()
    {
        ScreenHarness h(1);
        h.server.on("caribrg", FakeServer::Answer::rows(goods()));
        h.server.on("caricus", FakeServer::Answer::rows(customers()));
        auto *form = h.push(new AddSoScreen(false));
        auto *c = ctrl<SoController>();
        QCOMPARE(form->title(), QString("Tambah Sales Order"));
        QTRY_COMPARE(c->brgList().size(), 4);
        QCOMPARE(form->field("Kode Customer")->placeholderText(), QString("Cari Supplier"));
        QVERIFY(!form->field("Kode Customer")->isReadOnly());
        QVERIFY(form->field("Nama Customer")->isReadOnly());
        QVERIFY(form->field("Alamat")->isReadOnly());

        // "Pilih Customer": nothing chosen while no code is on the form
        QTest::mouseClick(form->field("Kode Customer"), Qt::LeftButton);
        auto *picker = h.dialog<PilihCustomer>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 3);
        QCOMPARE(h.server.last("caricus")->value("cari"), QString());
        QVERIFY(!picker->chosen());
        buttonWithText(picker, "Simpan")->click();
        QVERIFY(hasToast("Peringatan", "Belum ada data terpilih"));
        tapLine(picker, 1);
        buttonWithText(picker, "Simpan")->click();
        QCOMPARE(form->field("Kode Customer")->text(), QString("C008"));
        QCOMPARE(form->field("Nama Customer")->text(), QString("CV Ñusa + Jaya"));
        QCOMPARE(form->field("Kota")->text(), QString("Malang"));
        QCOMPARE(form->field("Alamat")->text(), QString("Jl. Ijen 3"));
        QTRY_VERIFY(!h.dialog<PilihCustomer>());
        // opened again, the customer on the form shows chosen
        QTest::mouseClick(form->field("Kode Customer"), Qt::LeftButton);
        picker = h.dialog<PilihCustomer>();
        QTRY_COMPARE(picker->model()->rowCount(), 3);
        QVERIFY(picker->model()->isChosen(1));
        buttonWithText(picker, "Batal")->click();

        // the goods search: codes beginning with the text, any case, by name, five at most
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "kP");
        QCOMPARE(form->search()->suggestions().size(), 2);
        QCOMPARE(form->search()->suggestions().at(0).cells, (QStringList{"KP-02", "Kopi Arabika Gayo"}));
        form->search()->pick(1);
        QCOMPARE(form->search()->text(), QString());
        QCOMPARE(form->lines().size(), 1);
        QCOMPARE(form->lines()[0]->cell(1)->text(), QString("KP-01"));
        QCOMPARE(form->lines()[0]->editor(2)->text(), QString("Kopi Bubuk & Gula"));
        QCOMPARE(form->lines()[0]->editor(kPrice)->text(), QString("Rp 0"));
        QCOMPARE(form->lines()[0]->editor(kQty)->text(), QString("0.0"));
        typeInto(form->lines()[0]->editor(kPrice), "1500");
        typeInto(form->lines()[0]->editor(kQty), "2");
        QCOMPARE(form->lines()[0]->cell(kAmount)->text(), QString("Rp 3.000"));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 2.0"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 3.000"));
        form->removeLine(0);
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 0.0"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 0"));
    }

    // the order picked is the row tapped, wherever a search puts it: its header and its lines
    void notePicksOneOrderWhole()
    {
        ScreenHarness h(1);
        Row first = salesRow("SO2612BRG-1");
        Row second = salesRow("SO2612BRG-2", "2026-12-10", "PT Sinar Jaya Abadi");
        second["KODEC"] = "C009";
        second["NOTES"] = "antar sore";
        h.server.once("cari_so", FakeServer::Answer::rows(Rows{first, second}));
        h.server.on("cari_so", FakeServer::Answer::rows(Rows{second, salesRow("SO2612BRG-9")}));
        h.server.on("select_detail", [](const FakeServer::Request &r) {
            const double qty = r.value("cari") == "SO2612BRG-2" ? 4 : 1;
            return FakeServer::Answer::rows(
                Rows{goodsLine(11, "KP-01", 12500, qty), goodsLine(12, "TH-01", 8000, 1)});
        });
        auto *form = h.push(new AddSuratScreen(false));
        auto *c = ctrl<SuratController>();
        QCOMPARE(form->title(), QString("Tambah Surat Jalan"));
        QCOMPARE(form->totals().size(), 1);
        const QString tanggal = form->field("Tanggal")->text();
        QTest::mouseClick(form->field("No. SO"), Qt::LeftButton);
        auto *p = h.dialog<PilihSo>();
        QVERIFY(p);
        QTRY_COMPARE(p->model()->rowCount(), 2);
        tapLine(p, 1);
        QTest::keyClicks(p->searchField(), "9");
        QTRY_COMPARE(rowText(p->model()->rows().at(1), "NO_BUKTI"), QString("SO2612BRG-9"));
        const QPointer<PilihSo> closing(p);
        buttonWithText(p, "Simpan")->click();
        QTRY_COMPARE(form->lines().size(), 2);
        QCOMPARE(h.server.last("select_detail")->value("cari"), QString("SO2612BRG-2"));
        QCOMPARE(h.server.last("select_detail")->value("tabel"), QString("sod"));
        QCOMPARE(form->field("No. SO")->text(), QString("SO2612BRG-2"));
        QCOMPARE(form->field("Kode Customer")->text(), QString("C009"));
        QCOMPARE(form->field("Nama Customer")->text(), QString("PT Sinar Jaya Abadi"));
        QCOMPARE(form->field("Notes")->text(), QString("antar sore"));
        QCOMPARE(form->field("Tanggal")->text(), tanggal);
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 5.0"));
        // only the quantity of a note line can be typed
        LineRow *line = form->lines()[0];
        QVERIFY(line->editor(kNoteQty));
        for (int col = 0; col < kNoteQty; ++col)
            QVERIFY(!line->editor(col));
        typeInto(line->editor(kNoteQty), "2,5");
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 3.5"));
        QCOMPARE(c->sumTotal(), rp(12500 * 2.5 + 8000));

        // reopened with a customer on the form, the imported order shows chosen
        // (once the first picker has gone: while it closes it holds the window)
        QTRY_VERIFY(!closing);
        h.server.on("cari_so", FakeServer::Answer::rows(Rows{first, second}));
        QTest::mouseClick(form->field("No. SO"), Qt::LeftButton);
        auto *again = h.dialog<PilihSo>();
        QVERIFY(again); // a new one: the first is gone
        // the rows of the last search show until the new reply replaces them
        QTRY_COMPARE(rowText(again->model()->rows().at(0), "NO_BUKTI"), QString("SO2612BRG-1"));
        QVERIFY(again->model()->isChosen(1));
    }

    // a sale from a note: price and quantity typed, the footer follows
    void saleTakesANoteAndItsPrices()
    {
        ScreenHarness h(1);
        h.server.on("cari_surat_jalan", FakeServer::Answer::rows(Rows{salesRow("SJ2612BR-3")}));
        h.server.on("select_detail", FakeServer::Answer::rows(Rows{goodsLine(21, "KP-01", 1000, 3)}));
        auto *form = h.push(new AddJualScreen(false));
        auto *c = ctrl<JualController>();
        QCOMPARE(form->title(), QString("Tambah Penjualan"));
        QVERIFY(!form->search());
        QTest::mouseClick(form->field("No. SJ"), Qt::LeftButton);
        auto *p = h.dialog<PilihSurat>();
        QVERIFY(p);
        QTRY_COMPARE(p->model()->rowCount(), 1);
        QCOMPARE(p->findChild<CellsHeader *>("pickerHeader") != nullptr, true);
        tapLine(p, 0);
        buttonWithText(p, "Simpan")->click();
        QTRY_COMPARE(form->lines().size(), 1);
        QCOMPARE(h.server.last("select_detail")->value("tabel"), QString("suratd"));
        QCOMPARE(c->nosjController->text(), QString("SJ2612BR-3"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 3.000"));
        typeInto(form->lines()[0]->editor(kQty), "25");
        QCOMPARE(form->lines()[0]->cell(kAmount)->text(), QString("Rp 25.000"));
        typeInto(form->lines()[0]->editor(kPrice), "1250");
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 25.0"));
        QCOMPARE(form->totals().value(1)->text(), QString("Total : Rp 31.250"));

        c->nobuktiController->setText("JL2612BR-1");
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        const auto header = *h.server.last("tambah_header_jual");
        QCOMPARE(header.value("NO_SJ"), QString("SJ2612BR-3"));
        QCOMPARE(header.value("TOTAL"), QString("31250.0"));
        QCOMPARE(header.value("NETT"), QString("31250.0"));
        QCOMPARE(h.server.last("tambah_detail_jual")->value("HARGA"), QString("1250.0"));
    }

    // a long note: only the lines in view have their editors, and scrolling
    // brings each line its own
    void longNoteScrollsItsLines()
    {
        ScreenHarness h(1);
        Rows many;
        for (int i = 0; i < 300; ++i)
            many.append(goodsLine(i + 1, QString("KP-%1").arg(i, 3, 10, QChar('0')), 1000 + i, 1));
        h.server.on("select_detail", FakeServer::Answer::rows(many));
        auto *form = h.push(new AddJualScreen(false));
        auto *c = ctrl<JualController>();
        await(c->importDataFromSJ(salesRow("SJ-LONG")));
        QCoreApplication::processEvents();
        QCOMPARE(c->lines()->size(), 300);
        const int made = form->findChildren<LineRow *>().size();
        QVERIFY2(made > 0 && made < 30, qPrintable(QString::number(made)));
        QCOMPARE(form->lines().first()->index(), 0);
        QCOMPARE(form->lines().first()->cell(1)->text(), QString("KP-000"));
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 300.0"));

        // typing into the first line, then scrolling to the end
        QLineEdit *qty = form->lines().first()->editor(kQty);
        typeInto(qty, "7");
        auto *scroll = form->findChild<QScrollArea *>();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QList<LineRow *> shown = form->lines();
        QCOMPARE(shown.last()->index(), 299);
        QCOMPARE(shown.last()->cell(1)->text(), QString("KP-299"));
        QCOMPARE(shown.last()->editor(kPrice)->text(), QString("Rp 1.299"));
        // the row being typed into keeps its own line
        QVERIFY(qty->hasFocus());
        QCOMPARE(shown.first()->index(), 0);
        QCOMPARE(c->lines()->quantity(0, "QTY"), std::optional<double>(7));
        QVERIFY(form->findChildren<LineRow *>().size() < 40);

        // a line removed at the end: the rows below it move up with their lines
        form->removeLine(298);
        QCoreApplication::processEvents();
        QCOMPARE(form->lines().last()->cell(1)->text(), QString("KP-299"));
        QCOMPARE(form->lines().last()->index(), 298);
        QCOMPARE(form->totals().value(0)->text(), QString("Qty : 305.0"));
    }

    // an opened document: its number, reference and customer code are fixed
    void editFormFixesTheNumberAndReference_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reference");
        QTest::newRow("so") << "so"
                            << "";
        QTest::newRow("sj") << "sj"
                            << "No. SO";
        QTest::newRow("jl") << "jl"
                            << "No. SJ";
    }
    void editFormFixesTheNumberAndReference()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reference);
        ScreenHarness h(1);
        h.server.on("select_detail", FakeServer::Answer::rows(Rows{goodsLine(1, "KP-01", 1000, 2)}));
        Row row = salesRow("DOC-3", "2026-12-01");
        row["JTEMPO"] = "2026-12-31";
        DocumentFormScreen *form = nullptr;
        if (kind == "so")
            form = h.push(new AddSoScreen(true, row));
        else if (kind == "sj")
            form = h.push(new AddSuratScreen(true, row));
        else
            form = h.push(new AddJualScreen(true, row));
        QTRY_COMPARE(form->lines().size(), 1);
        QVERIFY(form->title().startsWith("Edit "));
        QCOMPARE(form->field("No. Bukti")->text(), QString("DOC-3"));
        QVERIFY(form->field("No. Bukti")->isReadOnly());
        QVERIFY(form->field("Kode Customer")->isReadOnly());
        if (!reference.isEmpty())
            QVERIFY(form->field(reference)->isReadOnly());
        QCOMPARE(form->field("Tanggal")->text(), QString("1-12-2026"));
        QCOMPARE(form->field("Jatuh Tempo")->text(), QString("31-12-2026"));
        QCOMPARE(form->field("Nama Customer")->text(), QString("Toko Maju & Sons"));
    }
};

PEMBELIAN_TEST_MAIN(TestSalesScreens)
#include "test_sales_screens.moc"
