// A register as a screen reader reads it: under a real X display with Qt's
// accessibility bridge on and a private session bus (tests/tools/
// reader_session.sh), the AT-SPI tree is read by another process
// (tests/tools/read_atspi.py, pyatspi); and the focus and selection events
// the list sends while a bridge is active.
#include "controller/document_controller.h"
#include "support/register_kinds.h"
#include "support/screen_harness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QProcess>

using Answer = FakeServer::Answer;

namespace {
QList<std::pair<QAccessible::Event, int>> &events()
{
    static QList<std::pair<QAccessible::Event, int>> all;
    return all;
}
void record(QAccessibleEvent *event)
{
    events().append({event->type(), event->child()});
}

// the register "po" on three documents, the second one tapped
struct ShownRegister
{
    ScreenHarness h{1};
    DocumentRegisterScreen *s = nullptr;
    ShownRegister()
    {
        Rows rows;
        for (int i = 1; i <= 3; ++i) {
            Row r = registerRow(QString("PO2612BH-%1").arg(i));
            r.insert("NO_ID", i);
            r.insert("TOTAL", 330000 * i);
            rows.append(r);
        }
        h.server.on(registerKind("po").list, Answer::rows(rows));
        s = openRegister(h, "po");
    }
};
} // namespace

class TestReaderTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("runs under tests/tools/reader_session.sh (an X display and a session bus)");
        // the bridge finds the accessibility bus a few turns after the start
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    // what another process reads through AT-SPI: a list of three list
    // items, named as the cards show them, the tapped one selected
    void theBridgeShowsEveryCard()
    {
        ShownRegister r;
        QTRY_COMPARE(r.s->model()->rowCount(), 3);
        clickCard(r.s, 1, CardDelegate::Part::Card);
        QCOMPARE(r.s->controller()->selectedIndex(), std::optional<int>(1));

        QProcess reader;
        reader.start(QStringLiteral(PEMBELIAN_TEST_PYTHON),
                     {QStringLiteral(PEMBELIAN_TEST_TOOLS) + "/read_atspi.py",
                      QString::number(QCoreApplication::applicationPid())});
        // the bridge answers on this thread: the loop runs while the reader asks
        QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 30000);
        const QString err = QString::fromUtf8(reader.readAllStandardError());
        QVERIFY2(reader.exitCode() == 0, qPrintable(err));
        const QStringList lines =
            QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        qInfo().noquote() << "AT-SPI:\n" + lines.join('\n');

        QStringList list;
        QList<QStringList> items;
        for (const QString &line : lines) {
            const QStringList f = line.split('\t');
            if (f.first() == "list" && list.isEmpty())
                list = f;
            else if (f.first() == "item" && !list.isEmpty() && items.size() < list.at(2).toInt())
                items.append(f);
        }
        QCOMPARE(list, (QStringList{"list", "list", "3", "3"}));
        QCOMPARE(items.size(), 3);
        const QStringList names{"PO2612BH-1, 15/12/2026, CV Sumber Makmur, Jumlah : Rp 330.000",
                                "PO2612BH-2, 15/12/2026, CV Sumber Makmur, Jumlah : Rp 660.000",
                                "PO2612BH-3, 15/12/2026, CV Sumber Makmur, Jumlah : Rp 990.000"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[i].at(1), QString("list item"));
            QCOMPARE(items[i].at(2), names[i]);
            const QStringList states = items[i].at(3).split(',');
            QVERIFY2(states.contains("selectable"), qPrintable(items[i].at(3)));
            QCOMPARE(states.contains("selected"), i == 1);
        }
    }

    // with a bridge active, focus and selection changes are announced
    void focusAndSelectionAreAnnounced()
    {
        ShownRegister r;
        QTRY_COMPARE(r.s->model()->rowCount(), 3);
        QAccessible::installUpdateHandler(record);
        auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        events().clear();
        r.s->list()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(r.s->list()->hasFocus());
        QTRY_VERIFY(events().contains(std::pair(QAccessible::Focus, 0)));
        QTest::keyClick(r.s->list(), Qt::Key_Down);
        QVERIFY(events().contains(std::pair(QAccessible::Focus, 1)));
        QTest::keyClick(r.s->list(), Qt::Key_Return);
        QVERIFY(events().contains(std::pair(QAccessible::Selection, 1)));
        clickCard(r.s, 2, CardDelegate::Part::Card);
        QVERIFY(events().contains(std::pair(QAccessible::SelectionRemove, 1)));
        QVERIFY(events().contains(std::pair(QAccessible::Selection, 2)));
    }
};

PEMBELIAN_TEST_MAIN(TestReaderTree)
#include "test_reader_tree.moc"
