// Every list of cards, one row per kind (each document register, each master
// list, each transaction register), as a keyboard and a screen reader use
// it: an accessible item per card named by its number and its texts as
// shown, Selected after a tap and after a key, Down Down Enter selecting the
// third card, F2 its edit form, Delete its confirmation and delete, and
// nothing chosen by a key in an empty list. (Offscreen no bridge is active,
// so the events are read under a real display: test_reader_tree.)
#include "card_list_shown.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "view/base_widget/notif_hapus.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>

using Answer = FakeServer::Answer;
using namespace card_lists;

class TestCardLists : public QObject
{
    Q_OBJECT
private slots:
    // a reader sees a list of one item per card, each named by its number and
    // then the texts the card shows, and its rectangle
    void aReaderSeesEveryCard_data() { addListKinds(); }
    void aReaderSeesEveryCard()
    {
        QFETCH(QString, tag);
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(s.list());
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::List);
        QCOMPARE(view->childCount(), 3);
        QVERIFY(view->tableInterface());
        QCOMPARE(view->tableInterface()->rowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *item = view->child(i);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), view);
            QCOMPARE(view->indexOfChild(item), i);
            const QString name = item->text(QAccessible::Name);
            QVERIFY2(name.startsWith(s.number(i) + ", "), qPrintable(name));
            for (const QString &text : s.shownTexts(i))
                QVERIFY2(name.contains(text), qPrintable(name + " / " + text));
            const QRect r = s.list()->visualRect(s.model()->index(i, 0));
            QCOMPARE(item->rect(), r.translated(s.list()->viewport()->mapToGlobal(QPoint(0, 0))));
            QVERIFY(!item->state().selected);
        }
        QVERIFY(!view->child(3));
    }

    // Selected follows a tap, and a key (the events they send are read where a
    // bridge is active: test_reader_tree)
    void selectedFollowsTapAndKeys_data() { addListKinds(); }
    void selectedFollowsTapAndKeys()
    {
        QFETCH(QString, tag);
        Shown s(tag, 4);
        QTRY_COMPARE(s.model()->rowCount(), 4);
        // the keyboard: Tab to the list, on its first card; Down, Down, Enter
        QVERIFY(s.tabToList());
        QCOMPARE(s.list()->currentIndex().row(), 0);
        QTest::keyClick(s.list(), Qt::Key_Down);
        QTest::keyClick(s.list(), Qt::Key_Down);
        QVERIFY(card(s.list(), 2)->state().focused);
        QCOMPARE(s.selected(), std::nullopt); // moving selects nothing
        QTest::keyClick(s.list(), Qt::Key_Return);
        QCOMPARE(s.selected(), std::optional<int>(2));
        QVERIFY(card(s.list(), 2)->state().selected);
        QVERIFY(!card(s.list(), 1)->state().selected);
        // a tap moves the selection and the current card
        s.tap(1);
        QCOMPARE(s.selected(), std::optional<int>(1));
        QVERIFY(card(s.list(), 1)->state().selected);
        QVERIFY(!card(s.list(), 2)->state().selected);
        QCOMPARE(s.list()->currentIndex().row(), 1);

        // End, then Space; Home; and a reader's own selection
        QTest::keyClick(s.list(), Qt::Key_End);
        QTest::keyClick(s.list(), Qt::Key_Space);
        QCOMPARE(s.selected(), std::optional<int>(3));
        QTest::keyClick(s.list(), Qt::Key_Home);
        QCOMPARE(s.list()->currentIndex().row(), 0);
        QVERIFY(QAccessible::queryAccessibleInterface(s.list())->tableInterface()->selectRow(0));
        QCOMPARE(s.selected(), std::optional<int>(0));
        QCOMPARE(QAccessible::queryAccessibleInterface(s.list())->tableInterface()->selectedRows(),
                 QList<int>{0});
    }

    // F2 opens the current card's edit form; Delete asks, then deletes that card
    void f2EditsAndDeleteDeletes_data() { addListKinds(); }
    void f2EditsAndDeleteDeletes()
    {
        QFETCH(QString, tag);
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QVERIFY(s.tabToList());
        QTest::keyClick(s.list(), Qt::Key_Down);
        QTest::keyClick(s.list(), Qt::Key_F2);
        QTRY_COMPARE(s.h.nav->depth(), 2);
        // the form is the current card's, not the first card's
        QTRY_VERIFY2(s.formShows(s.number(1)), qPrintable(s.number(1)));
        QVERIFY(!s.formShows(s.number(0)));
        s.h.nav->pop();
        QTRY_COMPARE(s.h.nav->depth(), 1);
        // the focus is back on the list, at that card
        QTRY_VERIFY(s.list()->hasFocus());
        QCOMPARE(s.list()->currentIndex().row(), 1);

        const QString number = s.number(1);
        const QString next = s.number(2);
        const QString id = rowText(s.row(1), "NO_ID");
        QTest::keyClick(s.list(), Qt::Key_Delete);
        auto *confirm = s.h.dialog<NotifHapus>();
        QVERIFY(confirm);
        QString endpoint;
        Form sent;
        if (s.isRegister) {
            endpoint = registerKind(s.kind).remove;
            sent = Form{{"no_bukti", number}} + registerKind(s.kind).removeExtra;
        } else {
            endpoint = ::kind(s.kind).remove;
            sent = Form{{"NO_ID", id}};
        }
        if (endpoint.isEmpty()) { // a voucher's delete runs on the database: only the question here
            buttonWithText(confirm, "Tidak")->click();
            QTRY_VERIFY(!s.h.dialog<NotifHapus>());
            return;
        }
        if (s.isRegister) { // the server's register no longer holds it
            Rows left = s.reg->model()->rows();
            left.removeAt(1);
            s.h.server.on(registerKind(s.kind).list, Answer::rows(left));
        }
        buttonWithText(confirm, "Iya")->click();
        QTRY_COMPARE(s.h.server.count(endpoint), 1);
        QCOMPARE(s.h.server.last(endpoint)->form, sent);
        QVERIFY(settled());
        // the next card takes the deleted one's place as the current card
        QTRY_COMPARE(s.model()->rowCount(), 2);
        QCOMPARE(s.list()->currentIndex().row(), 1);
        QCOMPARE(s.number(1), next);
    }

    // A reload keeps the current card itself, wherever the new rows put it:
    // F2 opens that card and Delete asks about it (the confirmation tells a
    // reader its number). Gone, the card that followed it is current.
    void aReloadKeepsTheCurrentCard_data() { addListKinds(); }
    void aReloadKeepsTheCurrentCard()
    {
        QFETCH(QString, tag);
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QVERIFY(s.tabToList());
        QTest::keyClick(s.list(), Qt::Key_Down);
        const QString current = s.number(1);
        const QString after = s.number(2);
        const QString first = s.number(0);

        // another card comes first: the current one moves down a place
        const QString added = s.prependCard();
        s.reload();
        QTRY_COMPARE(s.model()->rowCount(), 4);
        QCOMPARE(s.number(0), added);
        QCOMPARE(s.number(2), current);
        QCOMPARE(s.list()->currentIndex().row(), 2);
        QTest::keyClick(s.list(), Qt::Key_F2);
        QTRY_COMPARE(s.h.nav->depth(), 2);
        QTRY_VERIFY2(s.formShows(current), qPrintable(current));
        QVERIFY(!s.formShows(first));
        s.h.nav->pop();
        QTRY_COMPARE(s.h.nav->depth(), 1);
        QTRY_VERIFY(s.list()->hasFocus());
        QCOMPARE(s.list()->currentIndex().row(), 2);
        QTest::keyClick(s.list(), Qt::Key_Delete);
        auto *confirm = s.h.dialog<NotifHapus>();
        QVERIFY(confirm);
        QCOMPARE(confirm->accessibleDescription(), "Data yang akan dihapus: " + current);
        QVERIFY(confirm->findChild<QLabel *>("dialogText"));
        QCOMPARE(confirm->findChild<QLabel *>("dialogText")->text(),
                 "Apakah anda yakin ingin menghapus data ?");
        buttonWithText(confirm, "Tidak")->click();
        QTRY_VERIFY(!s.h.dialog<NotifHapus>());
        QVERIFY(settled());

        // the current card is gone and another came first: the one that followed it
        s.removeCard(current);
        const QString another = s.prependCard();
        s.reload();
        QTRY_COMPARE(s.number(0), another);
        QCOMPARE(s.number(3), after);
        QCOMPARE(s.list()->currentIndex().row(), 3);
    }

    // A card keeps its item when it is selected (the reader hears the same
    // object selected: with a bridge, as test_reader_tree reads it, the
    // model's change reaches the items too); the list is named after its
    // screen and tells which card is selected
    void aCardKeepsItsItemWhenSelected_data() { addListKinds(); }
    void aCardKeepsItsItemWhenSelected()
    {
        QFETCH(QString, tag);
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(s.list());
        QCOMPARE(view->text(QAccessible::Name), s.h.nav->top()->title());
        QVERIFY(s.tabToList());
        QTest::keyClick(s.list(), Qt::Key_Down);
        const QAccessible::Id item = QAccessible::uniqueId(view->child(1));
        QTest::keyClick(s.list(), Qt::Key_Space);
        QCOMPARE(s.selected(), std::optional<int>(1));
        QCOMPARE(QAccessible::uniqueId(view->child(1)), item);
        QVERIFY(QAccessible::accessibleInterface(item)->state().selected);
        QCOMPARE(view->tableInterface()->selectedRows(), QList<int>{1});
        s.tap(2);
        QCOMPARE(QAccessible::uniqueId(view->child(1)), item);
        QVERIFY(!QAccessible::accessibleInterface(item)->state().selected);
        QCOMPARE(view->tableInterface()->selectedRows(), QList<int>{2});
    }

    // a card's name leaves out the texts it shows empty
    void aCardsNameLeavesOutEmptyTexts_data()
    {
        QTest::addColumn<QString>("kind");
        for (const RegisterKind &k : registerKinds())
            QTest::newRow(qPrintable(k.name)) << k.name;
    }
    void aCardsNameLeavesOutEmptyTexts()
    {
        QFETCH(QString, kind);
        ScreenHarness h{1};
        Row row = registerRow("DOC-1");
        h.server.on(registerKind(kind).list, Answer::rows({row}));
        DocumentRegisterScreen *reg = openRegister(h, kind);
        QTRY_COMPARE(reg->model()->rowCount(), 1);
        row.insert(reg->look().middleKey, "");
        const QString name = CardDelegate(reg->look(), {}).accessibleText(row);
        QVERIFY2(name.startsWith("DOC-1, ") && !name.contains(", ,") && !name.endsWith(", "),
                 qPrintable(name));
    }

    // Ctrl+P prints the current card, as "Cetak Invoice" prints a tapped one
    void ctrlPPrintsTheCurrentCard_data()
    {
        QTest::addColumn<QString>("tag");
        for (const RegisterKind &k : registerKinds())
            QTest::newRow(qPrintable("register " + k.name)) << "register/" + k.name;
    }
    void ctrlPPrintsTheCurrentCard()
    {
        QFETCH(QString, tag);
        PrintRecorder printer;
        services::setPrintService(&printer);
        const auto restore = qScopeGuard([] { services::setPrintService(nullptr); });
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QVERIFY(s.tabToList());
        QTest::keyClick(s.list(), Qt::Key_End);
        QTest::keyClick(s.list(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(s.selected(), std::optional<int>(2));
        QTRY_COMPARE(printer.jobs, 1);
        QTRY_VERIFY(!printer.pdfPath.isEmpty());
        QVERIFY(readers::pdfText(printer.pdfPath).contains("DOC-3"));
    }

    // an empty list: no key selects, edits, deletes or prints
    void anEmptyListChoosesNothing_data() { addListKinds(); }
    void anEmptyListChoosesNothing()
    {
        QFETCH(QString, tag);
        Shown s(tag, 0);
        QVERIFY(QTest::qWaitFor([&] { return s.h.server.requests().size() > 0; }));
        QVERIFY(settled());
        QCOMPARE(s.model()->rowCount(), 0);
        QSignalSpy chosen(s.list(), &CardListView::chosen);
        s.list()->setFocus();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_F2, Qt::Key_Delete})
            QTest::keyClick(s.list(), key);
        QTest::keyClick(s.list(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(s.selected(), std::nullopt);
        QCOMPARE(s.h.nav->depth(), 1);
        QVERIFY(!s.h.dialog<NotifHapus>());
        QCOMPARE(QAccessible::queryAccessibleInterface(s.list())->childCount(), 0);
    }
};

PEMBELIAN_TEST_MAIN(TestCardLists)
#include "test_card_lists.moc"
