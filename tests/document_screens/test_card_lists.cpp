// Every list of cards, one row per kind (each document register, each master
// list, each transaction register), as a keyboard and a screen reader use
// it: an accessible item per card named by its number and its texts as
// shown, Selected after a tap and after a key, Down Down Enter selecting the
// third card, F2 its edit form, Delete its confirmation and delete, and
// nothing chosen by a key in an empty list. (Offscreen no bridge is active,
// so the events are read under a real display: test_reader_tree.)
#include "controller/document_controller.h"
#include "master/master_fixture.h"
#include "master/master_lists.h"
#include "support/print_recorder.h"
#include "support/readers.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"
#include "view/base_widget/notif_hapus.h"
#include "view/master/master_list_model.h"
#include "view/master/master_list_screen.h"

#include <QAccessible>
#include <QScopeGuard>

using Answer = FakeServer::Answer;

namespace {

// One list under test: a register or a master list, opened on n cards.
struct Shown
{
    ScreenHarness h{1};
    FakeTable table;
    QString kind;
    bool isRegister = false;
    DocumentRegisterScreen *reg = nullptr;
    MasterListScreen *master = nullptr;

    Shown(const QString &tag, int n)
    {
        const QString family = tag.section('/', 0, 0);
        kind = tag.section('/', 1);
        isRegister = family == "register";
        if (isRegister) {
            Rows rows;
            for (int i = 1; i <= n; ++i) {
                Row r = registerRow(QString("DOC-%1").arg(i));
                r.insert("NO_ID", i);
                r.insert("TOTAL", 1000 * i);
                r.insert("JUMLAH", 1000 * i);
                r.insert("DEBET", 1000 * i);
                r.insert("NETT", 1000 * i);
                rows.append(r);
            }
            h.server.on(registerKind(kind).list, Answer::rows(rows));
            reg = openRegister(h, kind);
        } else {
            const KindCase &k = ::kind(kind);
            table.rows = FakeTable::make(k, n);
            table.install(h.server, k);
            master = h.push(makeList(kind));
        }
    }
    CardListView *list() const { return reg ? reg->list() : master->listView(); }
    QAbstractItemModel *model() const { return list()->model(); }
    std::optional<int> selected() const
    {
        return reg ? reg->controller()->selectedIndex() : master->controller()->selectedIndex();
    }
    const Row &row(int i) const { return reg ? reg->model()->rows().at(i) : master->rowsModel()->rowAt(i); }
    QString number(int i) const
    {
        return reg ? rowText(row(i), "NO_BUKTI") : master->rowsModel()->cellText(i, 0);
    }
    // the texts the card shows beside its number
    QStringList shownTexts(int i) const
    {
        if (reg) {
            const RegisterLook &l = reg->look();
            QStringList texts{CardDelegate::dateText(row(i)), rowText(row(i), l.middleKey)};
            if (l.amount)
                texts << l.amountPrefix + l.amount(row(i));
            if (l.secondAmount)
                texts << l.secondPrefix + l.secondAmount(row(i));
            return texts;
        }
        QStringList texts;
        for (int c = 1; c < master->rowsModel()->columnCount(); ++c)
            texts << master->rowsModel()->cellText(i, c);
        return texts;
    }
    void tap(int i) const
    {
        if (reg) {
            clickCard(reg, i, CardDelegate::Part::Card);
            return;
        }
        // on the card's number, away from its icons
        const QRect r = list()->visualRect(model()->index(i, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 30, r.center().y()));
    }
    // Tab from the search field until the list has the focus
    bool tabToList() const
    {
        QLineEdit *search = reg ? reg->searchField() : master->searchField();
        search->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 20 && !list()->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return list()->hasFocus();
    }
};

void addListKinds()
{
    QTest::addColumn<QString>("tag");
    for (const RegisterKind &k : registerKinds())
        QTest::newRow(qPrintable("register " + k.name)) << "register/" + k.name;
    for (const KindCase &k : pagedKinds())
        QTest::newRow(qPrintable((k.numbered ? "transactions " : "master ") + k.name)) << "list/" + k.name;
}

QAccessibleInterface *card(CardListView *list, int i)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    return view ? view->child(i) : nullptr;
}
} // namespace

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
        s.h.nav->pop();
        QTRY_COMPARE(s.h.nav->depth(), 1);

        s.list()->setFocus();
        s.list()->setCurrentIndex(s.model()->index(1, 0));
        const QString number = s.number(1);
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
        buttonWithText(confirm, "Iya")->click();
        QTRY_COMPARE(s.h.server.count(endpoint), 1);
        QCOMPARE(s.h.server.last(endpoint)->form, sent);
        QVERIFY(settled());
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
