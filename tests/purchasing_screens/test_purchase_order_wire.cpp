#include "controller/pobahan_controller.h"
#include "core/settings.h"
#include "support/mariadb.h"
#include "support/screen_harness.h"
#include "view/base_widget/save_success.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

using Answer = FakeServer::Answer;

namespace {
constexpr int kPrice = 5, kQty = 6;

Rows orders()
{
    return {orderRow("PO2612BH-1"), orderRow("PO2612BH-2")};
}

bool toastSays(const QString &title, const QString &part)
{
    for (const auto &t : TestEnv::get().notifier.toasts)
        if (t.title == title && t.message.contains(part) && !t.success)
            return true;
    return false;
}
} // namespace

// The purchase order's register and form over a wire that redirects, cuts
// replies short or trickles them, and over MySQL on "localhost".
class TestPurchaseOrderWire : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

    DataPobahanScreen *openRegister(ScreenHarness &h)
    {
        auto *reg = h.push(new DataPobahanScreen());
        [&] { QTRY_COMPARE(reg->model()->rowCount(), 2); }();
        return reg;
    }

    // a new order from the register, numbered, with one line of the one material
    AddPobahanScreen *newOrderWithALine(ScreenHarness &h)
    {
        AddPobahanScreen *form = nullptr;
        [&] {
            openRegister(h)->addButton()->click();
            form = qobject_cast<AddPobahanScreen *>(h.nav->top());
            QVERIFY(form);
            QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("PO2612BH-3"), 15000);
            QTRY_COMPARE(ctrl<PobahanController>()->bhnList().size(), 1);
            addLine(form, "bs");
            typeInto(form->lines()[0]->editor(kPrice), "12500");
            typeInto(form->lines()[0]->editor(kQty), "4");
        }();
        return form;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_MARIADB();
        db = testdb::open();
        testdb::dropAllTables(db);
        testdb::exec(db, "CREATE TABLE po (NO_BUKTI varchar(30), TGL date)");
        testdb::exec(db, "INSERT INTO po VALUES ('PO2612BH-1', '2026-12-01'), ('PO2612BH-2', '2026-12-09')");
    }
    void init() { testdb::useForClient(); }

    // "localhost" reaches MySQL over TCP on the set port, not through a
    // socket that is not there
    void localhostUsesTheSetPort()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", Answer::rows(orders()));
        Settings::instance().setHost("localhost");
        auto *reg = openRegister(h);
        reg->addButton()->click();
        auto *form = qobject_cast<AddPobahanScreen *>(h.nav->top());
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("PO2612BH-3"), 15000);
        QVERIFY(!toastSays("Error", ""));
    }

    // a save answered with a redirect stored nothing: "Error", the form keeps
    // its lines, no success dialog
    void redirectedSaveIsAnError()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", Answer::rows(orders()));
        h.server.on("caribahan", Answer::rows(Rows{material(1, "BS-01", "Besi Siku 40", "btg")}));
        h.server.on("tambah_header_po_bahan", Answer::redirect(302, "/tampil_po_bahan"));
        h.server.on("tambah_detail_po_bahan", Answer::redirect(302, "/tampil_po_bahan"));
        AddPobahanScreen *form = newOrderWithALine(h);
        QVERIFY(form);
        h.server.clearRequests();
        form->saveButton()->click();
        QTRY_VERIFY(toastSays("Error", "status 302"));
        QCOMPARE(TestEnv::get().notifier.open, 0);
        QVERIFY(!h.dialog<SaveSuccess>());
        QCOMPARE(form->lines().size(), 1);
        QCOMPARE(h.server.endpoints(), (QStringList{"check_nobukti", "tambah_header_po_bahan"}));
    }

    // The server stores the header and the connection ends before its reply:
    // the header is not sent again, the form says the save is incomplete, and
    // its next "Simpan" finds its own header and ends with one header and its
    // line once.
    void lostHeaderReplyEndsWithOneDocument()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", Answer::rows(orders()));
        h.server.on("caribahan", Answer::rows(Rows{material(1, "BS-01", "Besi Siku 40", "btg")}));
        QJsonArray headers;
        int lines = 0;
        h.server.on("check_nobukti", [&](const FakeServer::Request &r) {
            QJsonArray found;
            for (const QJsonValue &v : std::as_const(headers))
                if (v.toObject().value("NO_BUKTI").toString() == r.value("cari"))
                    found.append(v);
            return Answer::rows(found);
        });
        h.server.on("select_detail", [&](const FakeServer::Request &) {
            QJsonArray rows;
            for (int i = 0; i < lines; ++i)
                rows.append(QJsonObject{{"NO_ID", i + 1}});
            return Answer::rows(rows);
        });
        h.server.on("tambah_header_po_bahan", [&](const FakeServer::Request &r) {
            QJsonObject header;
            for (const auto &[key, value] : r.form)
                header.insert(key, value);
            headers.append(header);
            return Answer::hangUp({}, Answer::Hangup::Close);
        });
        h.server.on("edit_header_po_bahan", [&](const FakeServer::Request &) { return Answer(); });
        h.server.on("hapus_detail", [&](const FakeServer::Request &) {
            lines = 0;
            return Answer();
        });
        const auto countLine = [&](const FakeServer::Request &) {
            ++lines;
            return Answer();
        };
        h.server.on("tambah_detail_po_bahan", countLine);
        AddPobahanScreen *form = newOrderWithALine(h);
        QVERIFY(form);
        form->saveButton()->click();
        QTRY_VERIFY(toastSays("Error", "Data belum tersimpan lengkap: "));
        QCOMPARE(h.server.count("tambah_header_po_bahan"), 1);
        QCOMPARE(lines, 0);
        QVERIFY(!h.dialog<SaveSuccess>());
        QCOMPARE(form->lines().size(), 1);

        TestEnv::get().notifier.clear();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QCOMPARE(h.server.count("tambah_header_po_bahan"), 1);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(lines, 1);
        QCOMPARE(h.server.last("edit_header_po_bahan")->value("NO_BUKTI"), QString("PO2612BH-3"));
        QVERIFY(!toastSays("Peringatan !", "sudah ada"));
    }

    // The header post is answered "103 Early Hints" and then its real 200 on
    // a connection kept for the next calls: each call gets its own reply, so
    // the order ends with one header and its line once, and "Success !!".
    void interimReplyBeforeTheHeaderEndsWithOneDocument()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", Answer::rows(orders()));
        h.server.on("caribahan", Answer::rows(Rows{material(1, "BS-01", "Besi Siku 40", "btg")}));
        int headers = 0;
        int lines = 0;
        h.server.on("check_nobukti", [&](const FakeServer::Request &r) {
            QJsonArray found;
            if (headers > 0)
                found.append(QJsonObject{{"NO_BUKTI", r.value("cari")}});
            return Answer::rows(found);
        });
        h.server.on("tambah_header_po_bahan", [&](const FakeServer::Request &) {
            ++headers;
            return Answer::hangUp(
                "HTTP/1.1 103 Early Hints\r\nLink: </gaya.css>; rel=preload\r\n\r\n"
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n"
                "\r\n{\"data\":[]}",
                Answer::Hangup::Keep);
        });
        h.server.on("tambah_detail_po_bahan", [&](const FakeServer::Request &) {
            ++lines;
            return Answer();
        });
        AddPobahanScreen *form = newOrderWithALine(h);
        QVERIFY(form);
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        QVERIFY(h.dialog<SaveSuccess>()->accessibleName().startsWith("Success !!"));
        QCOMPARE(headers, 1);
        QCOMPARE(lines, 1);
        QCOMPARE(h.server.count("check_nobukti"), 1);
        QVERIFY(h.server.last("tambah_detail_po_bahan")->keptConnection);
        QVERIFY(!toastSays("Error", ""));
        QVERIFY(!toastSays("Peringatan !", ""));
    }

    // A register search answered with a redirect, or with a reply cut after
    // its headers, keeps the rows shown and says "Error".
    void failedSearchKeepsTheRows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        QTest::newRow("302") << "302"
                             << "status 302";
        QTest::newRow("cut after the headers") << "cut"
                                               << "Sambungan ke server terputus sebelum balasan selesai";
    }
    void failedSearchKeepsTheRows()
    {
        QFETCH(QString, how);
        QFETCH(QString, says);
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", [how](const FakeServer::Request &r) {
            if (r.value("cari").isEmpty())
                return Answer::rows(orders());
            return how == "302" ? Answer::redirect(302, "/tampil_po_bahan")
                                : Answer::cut(500, R"({"data":[{"NO_BUKTI":"PO2612BH-9"})");
        });
        auto *reg = openRegister(h);
        reg->searchField()->setFocus();
        QTest::keyClicks(reg->searchField(), "x");
        QTRY_VERIFY(toastSays("Error", says));
        QCOMPARE(reg->model()->rowCount(), 2);
        QVERIFY(!reg->showsEmpty());
    }

    // a search that the next keystroke replaces while its reply trickles in
    // is aborted: the server sees its connection closed at once
    void replacedSearchIsAborted()
    {
        ScreenHarness h(1);
        h.server.on("tampil_po_bahan", [](const FakeServer::Request &r) {
            if (r.value("cari") == "P")
                return Answer::endless("  ", 100);
            return Answer::rows(orders());
        });
        auto *reg = openRegister(h);
        const int closedBefore = h.server.closedConnections();
        reg->searchField()->setFocus();
        QTest::keyClicks(reg->searchField(), "P");
        QTRY_COMPARE(h.server.last("tampil_po_bahan")->value("cari"), QString("P"));
        QTest::keyClicks(reg->searchField(), "O");
        QTRY_COMPARE_WITH_TIMEOUT(h.server.closedConnections(), closedBefore + 1, 1000);
        QTRY_COMPARE(h.server.last("tampil_po_bahan")->value("cari"), QString("PO"));
        QCOMPARE(reg->model()->rowCount(), 2);
        QVERIFY(!toastSays("Error", ""));
    }
};

PEMBELIAN_TEST_MAIN(TestPurchaseOrderWire)
#include "test_purchase_order_wire.moc"
