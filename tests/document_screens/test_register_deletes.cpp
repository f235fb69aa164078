// Who may add, edit and delete in every document register, one row per kind,
// and a delete: it asks, posts the document tapped, reloads and says how it went.
#include "controller/document_controller.h"
#include "core/in_flight.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/base_widget/notif_hapus.h"

#include <QPushButton>

using Answer = FakeServer::Answer;

namespace {
bool deletesOverRest(const RegisterKind &k)
{
    return !k.remove.isEmpty();
}
} // namespace

class TestRegisterDeletes : public QObject
{
    Q_OBJECT
private slots:
    // role 1 adds and edits everywhere; who deletes, and whether a posted
    // document stays, is the kind's
    void gates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("posted");
        QTest::addColumn<QString>("outcome"); // confirm, noAccess, nothing
        for (const RegisterKind &k : registerKinds())
            for (int role : {1, 2, 3})
                for (int posted : {0, 1}) {
                    const QString outcome = posted && k.postedKept          ? "nothing"
                                            : role != 1 && k.managerDeletes ? "noAccess"
                                                                            : "confirm";
                    QTest::addRow("%s role %d%s", qPrintable(k.name), role, posted ? " posted" : "")
                        << k.name << role << posted << outcome;
                }
    }
    void gates()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        QFETCH(int, posted);
        QFETCH(QString, outcome);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(role);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-7", posted)}));
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        const bool manager = role == 1;
        QCOMPARE(s->addButton()->isVisible(), manager);
        const QRect item = s->list()->visualRect(s->model()->index(0));
        QCOMPARE(!s->delegate()->geometry(item).edit.isEmpty(), manager);
        // a click where Edit would stand opens no form for the others
        clickCard(s, 0, CardDelegate::Part::Edit);
        QCOMPARE(h.nav->depth(), manager ? 2 : 1);
        if (manager) {
            h.nav->pop();
            QTRY_COMPARE(h.nav->depth(), 1);
        }

        TestEnv::get().notifier.clear();
        clickCard(s, 0, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QCOMPARE(confirm != nullptr, outcome == "confirm");
        QCOMPARE(hasToast("No Access", ""), outcome == "noAccess");
        if (outcome == "nothing")
            QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
        if (!confirm || !deletesOverRest(k))
            return;
        h.server.clearRequests();
        buttonWithText(confirm, "Iya")->click();
        QTRY_VERIFY(hasToast("Delete Success !", "Berhasil menghapus data"));
        // the register was reloaded before the banner (an edit form opened before may still be reading)
        QStringList sent = h.server.endpoints();
        sent.removeIf([&](const QString &e) { return e != k.remove && e != k.list; });
        QCOMPARE(sent, (QStringList{k.remove, k.list}));
        QCOMPARE(h.server.last(k.remove)->form, (Form{{"no_bukti", "DOC-7"}} + k.removeExtra));
    }

    // the document deleted is the one tapped, whatever a reload puts at its place
    void deleteKeepsTheTappedDocument_data() { registerKindRows(deletesOverRest); }
    void deleteKeepsTheTappedDocument()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(k.managerDeletes ? 1 : 2);
        h.server.once(k.list, Answer::rows(Rows{registerRow("DOC-A"), registerRow("DOC-B")}));
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(s->model()->rowCount(), 2);
        clickCard(s, 1, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        h.server.once(k.list, Answer::rows(Rows{registerRow("DOC-C"), registerRow("DOC-D")}));
        await(s->controller()->select_data());
        QCOMPARE(rowText(s->model()->rows().at(1), "NO_BUKTI"), QString("DOC-D"));
        buttonWithText(confirm, "Iya")->click();
        QTRY_COMPARE(h.server.count(k.remove), 1);
        QCOMPARE(h.server.last(k.remove)->value("no_bukti"), QString("DOC-B"));
    }

    // A register closed while its delete is under way waits for the call and
    // the reload after it, and says nothing of it: no banner of this case
    // reaches the next one.
    void aClosedRegisterTakesItsDeleteWithIt_data() { registerKindRows(deletesOverRest); }
    void aClosedRegisterTakesItsDeleteWithIt()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        {
            ScreenHarness h(1);
            h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-7")}));
            h.server.on(k.remove, Answer().after(150));
            auto *s = openRegister(h, k.name);
            QTRY_COMPARE(s->model()->rowCount(), 1);
            clickCard(s, 0, CardDelegate::Part::Delete);
            buttonWithText(h.dialog<NotifHapus>(), "Iya")->click();
            QTRY_COMPARE(h.server.count(k.remove), 1);
            TestEnv::get().notifier.clear();
        }
        QCOMPARE(inflight::count(), 0);
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    // A delete is done when the server answered it with a 2xx, whatever its
    // body: the register reloads and the card is gone. One refused (4xx) says
    // why and reads nothing again; one whose outcome is unknown (a 5xx) says
    // why and reloads, showing what the server holds. A reload that fails
    // after a delete the server took still reports the delete.
    void deleteOutcome_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reloadFails");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("reloaded");
        for (const RegisterKind &k : registerKinds()) {
            if (!deletesOverRest(k))
                continue;
            const QByteArray name = k.name.toUtf8();
            const char *n = name.constData();
            const QByteArray rows = R"({"data":[]})";
            QTest::addRow("%s 204", n) << k.name << 204 << QByteArray() << false << true << true;
            QTest::addRow("%s 200 empty", n) << k.name << 200 << QByteArray() << false << true << true;
            QTest::addRow("%s 200 not JSON", n)
                << k.name << 200 << QByteArray("<html>ok</html>") << false << true << true;
            QTest::addRow("%s 200 rows", n) << k.name << 200 << rows << false << true << true;
            QTest::addRow("%s refused", n) << k.name << 400 << rows << false << false << false;
            QTest::addRow("%s server error", n) << k.name << 500 << rows << false << false << true;
            QTest::addRow("%s reload fails", n) << k.name << 200 << rows << true << true << true;
        }
    }
    void deleteOutcome()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, reloadFails);
        QFETCH(bool, deleted);
        QFETCH(bool, reloaded);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        // the server's register: the document until a delete it took
        bool gone = false;
        h.server.on(k.list, [&](const FakeServer::Request &) {
            if (gone && reloadFails)
                return Answer::raw(500, "text/html", "<html>down</html>");
            return Answer::rows(gone ? Rows{} : Rows{registerRow("DOC-7")});
        });
        h.server.on(k.remove, [&](const FakeServer::Request &) {
            gone = status >= 200 && status <= 299;
            return Answer::raw(status, "application/json", body);
        });
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        clickCard(s, 0, CardDelegate::Part::Delete);
        auto *confirm = h.dialog<NotifHapus>();
        QVERIFY(confirm);
        h.server.clearRequests();
        TestEnv::get().notifier.clear();
        buttonWithText(confirm, "Iya")->click();
        const QString failure = QString("Server menolak %1 (status %2)").arg(k.remove).arg(status);
        QTRY_VERIFY(hasToast("Delete Success !", "Berhasil menghapus data") ||
                    hasToast("Delete Failed !", failure));
        QCOMPARE(hasToast("Delete Success !", "Berhasil menghapus data"), deleted);
        QCOMPARE(hasToast("Delete Failed !", failure), !deleted);
        QVERIFY(!hasToast("Delete Failed !", "Gagal menghapus data"));
        QVERIFY(!TestEnv::get().notifier.lastToast().success || deleted);
        QCOMPARE(h.server.count(k.remove), 1);
        QCOMPARE(h.server.count(k.list), reloaded ? 1 : 0);
        // the reload says its own failure, and the rows shown stay
        QCOMPARE(hasToast("Error", "Balasan server bukan JSON yang dikenal (status 500)"), reloadFails);
        QCOMPARE(s->model()->rowCount(), deleted && !reloadFails ? 0 : 1);
    }

    void deleteCanBeDeclined_data() { registerKindRows(); }
    void deleteCanBeDeclined()
    {
        QFETCH(QString, kind);
        const RegisterKind &k = registerKind(kind);
        ScreenHarness h(1);
        h.server.on(k.list, Answer::rows(Rows{registerRow("DOC-A")}));
        auto *s = openRegister(h, k.name);
        QTRY_COMPARE(s->model()->rowCount(), 1);
        h.server.clearRequests();
        clickCard(s, 0, CardDelegate::Part::Delete);
        buttonWithText(h.dialog<NotifHapus>(), "Tidak")->click();
        QTRY_VERIFY(!h.dialog<NotifHapus>());
        QCOMPARE(h.server.endpoints(), QStringList());
        QCOMPARE(s->model()->rowCount(), 1);
    }
};

PEMBELIAN_TEST_MAIN(TestRegisterDeletes)
#include "test_register_deletes.moc"
