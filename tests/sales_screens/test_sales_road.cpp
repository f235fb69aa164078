#include "sales_screens_fixture.h"
#include "support/mariadb.h"
#include "view/base_widget/save_success.h"
#include "view/home/home_screen.h"
#include "view/jual/add_jual_screen.h"
#include "view/jual/pilih_surat.h"
#include "view/so/add_so_screen.h"
#include "view/so/pilih_customer.h"
#include "view/surat/add_surat_screen.h"
#include "view/surat/pilih_so.h"
#include "view/widget/autocomplete_field.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>

namespace {
constexpr int kPrice = 5, kQty = 6, kNoteQty = 5;

// The data server as the road needs it: it keeps what it is sent (headers in
// the counted tables of the real database, lines by document) and lists it back.
struct SalesServer
{
    struct Kind
    {
        QString table, lineTable, list, search, header, line;
    };
    QList<Kind> kinds{
        {"so", "sod", "tampil_so", "cari_so", "tambah_header_so", "tambah_detail_so"},
        {"surat", "suratd", "tampil_surat_jalan", "cari_surat_jalan", "tambah_header_surat_jalan",
         "tambah_detail_surat_jalan"},
        {"jual", "juald", "tampil_jual", "cari_jual", "tambah_header_jual", "tambah_detail_jual"}};
    QHash<QString, Rows> headers;               // table -> rows
    QHash<QString, QHash<QString, Rows>> lines; // line table -> number -> rows

    void serve(FakeServer &server, QSqlDatabase &db)
    {
        for (const Kind &k : kinds) {
            server.on(k.header, [this, k, &db](const FakeServer::Request &r) {
                Row row;
                for (const auto &[key, value] : r.form)
                    row.insert(key, value);
                row.insert("NO_ID", int(headers[k.table].size()) + 1);
                row.insert("POSTED", 0);
                headers[k.table].append(row);
                QSqlQuery q(db);
                q.prepare("INSERT INTO `" + k.table + "` VALUES (?, ?)");
                q.addBindValue(r.value("NO_BUKTI"));
                q.addBindValue(r.value("TGL"));
                q.exec();
                return FakeServer::Answer();
            });
            server.on(k.line, [this, k](const FakeServer::Request &r) {
                Row row;
                for (const auto &[key, value] : r.form)
                    row.insert(key, value);
                row.insert("NO_ID", r.value("REC").toInt() + 100);
                lines[k.lineTable][r.value("NO_BUKTI")].append(row);
                return FakeServer::Answer();
            });
            const auto listed = [this, k](const FakeServer::Request &) {
                return FakeServer::Answer::rows(headers.value(k.table));
            };
            server.on(k.list, listed);
            server.on(k.search, listed);
        }
        server.on("select_detail", [this](const FakeServer::Request &r) {
            return FakeServer::Answer::rows(lines.value(r.value("tabel")).value(r.value("cari")));
        });
        server.on("check_nobukti", [this](const FakeServer::Request &r) {
            Rows found;
            for (const Row &row : headers.value(r.value("tabel")))
                if (rowText(row, "NO_BUKTI") == r.value("cari"))
                    found.append(row);
            return FakeServer::Answer::rows(found);
        });
    }
};

template <class Form> Form *addForm(ScreenHarness &h, DocumentRegisterScreen *reg)
{
    reg->addButton()->click();
    return qobject_cast<Form *>(h.nav->top());
}

void saveAndFinish(ScreenHarness &h, DocumentFormScreen *form, DocumentRegisterScreen *reg)
{
    form->saveButton()->click();
    QTRY_VERIFY(h.dialog<SaveSuccess>());
    buttonWithText(h.dialog<SaveSuccess>(), "Selesai")->click();
    QTRY_COMPARE(h.nav->top(), reg);
}
} // namespace

// The sales road: an order entered from the home menu, a delivery note from
// that order, a sale from that note; each register shows its new document.
class TestSalesRoad : public QObject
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

    void orderToNoteToSale()
    {
        testdb::dropAllTables(db);
        for (const char *t : {"so", "surat", "jual"})
            testdb::exec(db, QString("CREATE TABLE `%1` (NO_BUKTI varchar(30), TGL date)").arg(t));
        // two orders and one sale earlier this month, one note last month
        testdb::exec(db,
                     "INSERT INTO so VALUES ('SO2612BRG-1', '2026-12-01'), ('SO2612BRG-2', '2026-12-09')");
        testdb::exec(db, "INSERT INTO surat VALUES ('SJ2611BR-4', '2026-11-30')");
        testdb::exec(db, "INSERT INTO jual VALUES ('JL2612BR-1', '2026-12-02')");
        ScreenHarness h(1);
        testdb::useForClient();
        SalesServer store;
        store.serve(h.server, db);
        h.server.on("caribrg", FakeServer::Answer::rows(goods()));
        h.server.on("caricus", FakeServer::Answer::rows(customers()));

        // Home, "Transaksi", "Pemasaran", "Sales Order"
        auto *home = h.push(new HomeScreen());
        home->chooseItem("Transaksi", "Pemasaran", 101);
        auto *orders = qobject_cast<DataSoScreen *>(h.nav->top());
        QVERIFY(orders);
        QTRY_COMPARE(h.server.count("tampil_so"), 1);
        QVERIFY(orders->showsEmpty());

        auto *order = addForm<AddSoScreen>(h, orders);
        QVERIFY(order);
        QTRY_COMPARE_WITH_TIMEOUT(order->field("No. Bukti")->text(), QString("SO2612BRG-3"), 15000);
        QTRY_COMPARE(ctrl<SoController>()->brgList().size(), 4);
        QTest::mouseClick(order->field("Kode Customer"), Qt::LeftButton);
        auto *customer = h.dialog<PilihCustomer>();
        QTRY_COMPARE(customer->model()->rowCount(), 3);
        tapLine(customer, 0);
        customer->save();
        addLine(order, "kp");
        addLine(order, "th");
        typeInto(order->lines()[0]->editor(kPrice), "45000");
        typeInto(order->lines()[0]->editor(kQty), "3");
        typeInto(order->lines()[1]->editor(kPrice), "12500");
        typeInto(order->lines()[1]->editor(kQty), "2");
        QCOMPARE(order->totals().value(1)->text(), QString("Total : Rp 160.000"));
        h.server.clearRequests();
        saveAndFinish(h, order, orders);
        QCOMPARE(h.server.endpoints().mid(0, 4),
                 (QStringList{"check_nobukti", "tambah_header_so", "tambah_detail_so", "tambah_detail_so"}));
        QTRY_COMPARE(orders->model()->rowCount(), 1);
        QCOMPARE(rowText(orders->model()->rows().at(0), "NO_BUKTI"), QString("SO2612BRG-3"));
        QCOMPARE(rowText(orders->model()->rows().at(0), "NAMAC"), QString("Toko Maju & Sons"));
        QCOMPARE(orders->look().amount(orders->model()->rows().at(0)), QString("Rp 160.000"));

        // back home, "Surat Jalan": a note from that order
        h.nav->pop();
        QTRY_COMPARE(h.nav->top(), home);
        home->chooseItem("Transaksi", "Pemasaran", 102);
        auto *notes = qobject_cast<DataSuratScreen *>(h.nav->top());
        QVERIFY(notes);
        QTRY_COMPARE(h.server.count("tampil_surat_jalan"), 1);
        auto *note = addForm<AddSuratScreen>(h, notes);
        QTRY_COMPARE_WITH_TIMEOUT(note->field("No. Bukti")->text(), QString("SJ2612BR-1"), 15000);
        QTest::mouseClick(note->field("No. SO"), Qt::LeftButton);
        auto *pickOrder = h.dialog<PilihSo>();
        QTRY_COMPARE(pickOrder->model()->rowCount(), 1);
        tapLine(pickOrder, 0);
        pickOrder->save();
        QTRY_COMPARE(note->lines().size(), 2);
        QCOMPARE(note->field("Nama Customer")->text(), QString("Toko Maju & Sons"));
        typeInto(note->lines()[0]->editor(kNoteQty), "2");
        QCOMPARE(note->totals().value(0)->text(), QString("Qty : 4.0"));
        h.server.clearRequests();
        saveAndFinish(h, note, notes);
        const auto noteHeader = *h.server.last("tambah_header_surat_jalan");
        QCOMPARE(noteHeader.value("NO_SO"), QString("SO2612BRG-3"));
        QCOMPARE(noteHeader.value("TOTAL_QTY"), QString("4.0"));
        QCOMPARE(noteHeader.value("TOTAL"), QString("115000.0"));
        QTRY_COMPARE(notes->model()->rowCount(), 1);
        QCOMPARE(rowText(notes->model()->rows().at(0), "NO_BUKTI"), QString("SJ2612BR-1"));
        QCOMPARE(notes->look().amount(notes->model()->rows().at(0)), QString("Rp 4"));

        // "Penjualan": a sale from that note
        h.nav->pop();
        QTRY_COMPARE(h.nav->top(), home);
        home->chooseItem("Transaksi", "Pemasaran", 103);
        auto *sales = qobject_cast<DataJualScreen *>(h.nav->top());
        QVERIFY(sales);
        QCOMPARE(sales->title(), QString("Transaksi Penjualan"));
        QTRY_COMPARE(h.server.count("tampil_jual"), 1);
        auto *sale = addForm<AddJualScreen>(h, sales);
        QTRY_COMPARE_WITH_TIMEOUT(sale->field("No. Bukti")->text(), QString("JL2612BR-2"), 15000);
        QTest::mouseClick(sale->field("No. SJ"), Qt::LeftButton);
        auto *pickNote = h.dialog<PilihSurat>();
        QTRY_COMPARE(pickNote->model()->rowCount(), 1);
        tapLine(pickNote, 0);
        pickNote->save();
        QTRY_COMPARE(sale->lines().size(), 2);
        QCOMPARE(sale->totals().value(1)->text(), QString("Total : Rp 115.000"));
        typeInto(sale->lines()[1]->editor(kPrice), "13000");
        h.server.clearRequests();
        saveAndFinish(h, sale, sales);
        const auto saleHeader = *h.server.last("tambah_header_jual");
        QCOMPARE(saleHeader.value("NO_SJ"), QString("SJ2612BR-1"));
        QCOMPARE(saleHeader.value("TOTAL"), QString("116000.0"));
        QCOMPARE(saleHeader.value("NETT"), saleHeader.value("TOTAL"));
        QTRY_COMPARE(sales->model()->rowCount(), 1);
        QCOMPARE(rowText(sales->model()->rows().at(0), "NO_BUKTI"), QString("JL2612BR-2"));
        // the sale's card shows the amount sent
        QCOMPARE(sales->look().amount(sales->model()->rows().at(0)), QString("Rp 116.000"));
        QCOMPARE(TestEnv::get().notifier.open, 0);
    }
};

PEMBELIAN_TEST_MAIN(TestSalesRoad)
#include "test_sales_road.moc"
