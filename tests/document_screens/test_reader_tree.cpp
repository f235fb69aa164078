// The lists and a purchase order as a screen reader meets them: under a real
// X display with Qt's accessibility bridge on and a private session bus
// (tests/tools/reader_session.sh), another process (tests/tools/
// read_atspi.py --listen, pyatspi) hears the events the bridge sends and
// reads the tree, while this one is driven by keys.
#include "card_list_shown.h"
#include "support/mariadb.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/base_widget/toast.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/widget/autocomplete_field.h"

#include <QAccessible>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

using Answer = FakeServer::Answer;
using namespace card_lists;

namespace {

// The reader process: what it heard ("event" lines, tab-separated: type,
// detail, role, name, path) and its answers to commands.
class Reader
{
public:
    Reader()
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
                if (line.startsWith("event\t"))
                    m_events.append(line.split('\t').mid(1));
                else
                    m_answer.append(line);
            }
        });
        m_process.start(QStringLiteral(PEMBELIAN_TEST_PYTHON),
                        {QStringLiteral(PEMBELIAN_TEST_TOOLS) + "/read_atspi.py", "--listen",
                         QString::number(QCoreApplication::applicationPid())});
    }
    ~Reader()
    {
        m_process.write("quit\n");
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // listening (a first question answered: the bridge has heard of the listener)
    bool ready()
    {
        return QTest::qWaitFor([this] { return m_answer.contains("ready"); }, 20000) &&
               !ask("lists").isEmpty();
    }
    // the answer to a command, without its closing "."
    QStringList ask(const QString &command)
    {
        m_answer.clear();
        m_process.write(command.toUtf8() + '\n');
        // the bridge answers on this thread: the loop runs while the reader asks
        if (!QTest::qWaitFor([this] { return m_answer.contains("."); }, 20000))
            return {"no answer"};
        return m_answer.mid(0, m_answer.indexOf("."));
    }
    QList<QStringList> events(const QString &type) const
    {
        QList<QStringList> out;
        for (const QStringList &e : m_events)
            if (e.at(0) == type)
                out.append(e);
        return out;
    }
    // the last object that gained the focus ("focus:", or "focused" set, as
    // Orca follows it): its role, name and path
    QStringList focus() const
    {
        for (auto e = m_events.crbegin(); e != m_events.crend(); ++e)
            if (e->at(0) == "focus:" || (e->at(0) == "object:state-changed:focused" && e->at(1) == "1"))
                return e->mid(2);
        return {"-", "-", "-"};
    }
    // an alert or a notification shown whose name holds the text
    bool alerted(const QString &text) const
    {
        for (const QStringList &e : events("object:state-changed:showing"))
            if (e.at(1) == "1" && (e.at(2) == "alert" || e.at(2) == "notification") && e.at(3).contains(text))
                return true;
        return false;
    }
    void clear() { m_events.clear(); }
    QString dump() const
    {
        QStringList all;
        for (const QStringList &e : m_events)
            all << e.join(" | ");
        return all.join('\n');
    }

private:
    QProcess m_process;
    QList<QStringList> m_events;
    QStringList m_answer;
};

// A key to the widget with the focus, as the bridge passes a key on once
// the registry let it through: not spontaneous, so that it arrives now (a
// spontaneous key goes to the registry's listeners first, and comes back a
// few turns later).
// (While the loading overlay is shown the window takes no keys: the key waits.)
NotificationLayer *g_layer = nullptr;
void press(Qt::Key key, Qt::KeyboardModifiers mods = {}, const QString &text = {})
{
    if (!QTest::qWaitFor([] { return !g_layer || !g_layer->isLoading(); }, 10000))
        qWarning("the loading overlay stayed for 10 s; the key goes where the focus is");
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return;
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &down);
    if (QWidget *now = QApplication::focusWidget()) {
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(now, &up);
    }
}
// Tab until `w` has the focus (at most 80 stops)
bool tabTo(QWidget *w)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != w; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == w;
}
void typeKeys(const QString &text)
{
    for (const QChar c : text)
        press(Qt::Key(c.toUpper().unicode()), {}, QString(c));
}

// the harness's window takes the keyboard (no window manager gives it)
bool activate(ScreenHarness &h)
{
    h.window->activateWindow();
    return QTest::qWaitForWindowActive(h.window.get());
}

// For a person recording a screen reader beside the test (never in CI):
// with READER_SHOTS set, the screen as it stands goes to that folder as
// name.png; with READER_PACE set, each step waits that many milliseconds,
// for the reader to ask about what changed and speak.
void shot(ScreenHarness &h, const QString &name)
{
    if (qEnvironmentVariableIsSet("READER_SHOTS"))
        grabScreen(h.window.get(), qEnvironmentVariable("READER_SHOTS") + '/' + name + ".png");
}
void step(const char *what)
{
    const int pace = qEnvironmentVariableIntValue("READER_PACE");
    if (pace > 0) {
        qInfo("step: %s", what);
        // an idle loop, as the client's own: a reader's questions are answered at once
        QEventLoop idle;
        QTimer::singleShot(pace, &idle, &QEventLoop::quit);
        idle.exec();
    }
}

QPushButton *button(QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}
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

    // For each list kind: Tab into it sends a focus event on a card; Space
    // keeps that card's object and sets Selected; the list is named after
    // its screen; the table interface reports the selected row
    void eachListKindThroughTheBridge_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("register po") << "register/po";
        QTest::newRow("master customer") << "list/customer";
        QTest::newRow("transactions tpiu") << "list/tpiu";
    }
    void eachListKindThroughTheBridge()
    {
        QFETCH(QString, tag);
        Shown s(tag, 3);
        QTRY_COMPARE(s.model()->rowCount(), 3);
        QVERIFY(activate(s.h));
        Reader reader;
        QVERIFY(reader.ready());
        s.searchField()->setFocus(Qt::OtherFocusReason);
        QVERIFY(tabTo(s.list()));
        QTRY_VERIFY2(reader.focus().at(0) == "list item", qPrintable(reader.dump()));
        const QStringList card = reader.focus();
        QVERIFY2(card.at(1).startsWith(s.number(0) + ", "), qPrintable(card.join(" | ")));
        reader.clear();

        press(Qt::Key_Space, {}, " ");
        QCOMPARE(s.selected(), std::optional<int>(0));
        QTRY_VERIFY2(!reader.events("object:state-changed:selected").isEmpty(), qPrintable(reader.dump()));
        const QStringList selected = reader.events("object:state-changed:selected").last();
        QCOMPARE(selected.at(1), QString("1"));
        QCOMPARE(selected.at(4), card.at(2)); // the same object, not one made anew

        const QStringList tree = reader.ask("lists");
        qInfo().noquote() << "AT-SPI:\n" + tree.join('\n');
        const QStringList list = tree.value(0).split('\t');
        QCOMPARE(list.mid(0, 4), (QStringList{"list", "list", "3", "3"}));
        QCOMPARE(list.at(4), s.h.nav->top()->title());
        QCOMPARE(list.at(5), QString("0"));
        const QStringList first = tree.value(1).split('\t');
        QCOMPARE(first.at(2), card.at(1));
        QCOMPARE(first.at(4), card.at(2));
        QVERIFY2(first.at(3).split(',').contains("selected"), qPrintable(first.at(3)));
    }

    // A new purchase order by keys alone: every field is heard by its label,
    // the picker by its title, a refused save and the success by an alert;
    // a delete's confirmation is a dialog holding its question, and Escape
    // answers it without a delete
    void aPurchaseOrderByKeys()
    {
        REQUIRE_MARIADB();
        testdb::useForClient();
        QSqlDatabase db = testdb::open();
        testdb::dropAllTables(db);
        testdb::exec(db, "CREATE TABLE po (NO_BUKTI varchar(30), TGL date)");
        ScreenHarness h(1);
        testdb::useForClient();
        // the banners shown as the client shows them
        NotificationLayer layer(h.window.get());
        services::setNotifier(&layer);
        g_layer = &layer;
        const auto restore = qScopeGuard([] {
            g_layer = nullptr;
            services::setNotifier(&TestEnv::get().notifier);
        });
        h.server.on("caribahan", Answer::rows({material(1, "BS-01", "Besi Siku 40", "btg")}));
        h.server.on("carisup",
                    Answer::rows(Rows{supplier(4, "S004", "CV Sumber Makmur", "Bandung", "Jl. Mawar 5"),
                                      supplier(5, "S005", "PT Baja Prima", "Bekasi", "Jl. Industri 2")}));
        Rows stored;
        h.server.on("tambah_header_po_bahan", [&](const FakeServer::Request &r) {
            stored.append(
                orderRow(r.value("NO_BUKTI"), r.value("TGL"), r.value("NAMAS"), r.value("TOTAL").toDouble()));
            return Answer();
        });
        h.server.on("tampil_po_bahan", [&](const FakeServer::Request &) { return Answer::rows(stored); });

        auto *reg = h.push(new DataPobahanScreen);
        QTRY_COMPARE(h.server.count("tampil_po_bahan"), 1);
        QVERIFY(activate(h));
        Reader reader;
        QVERIFY(reader.ready());

        // "Tambah Baru" by Space: the form opens at its first field, said by its label
        reg->addButton()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space, {}, " ");
        auto *form = qobject_cast<AddPobahanScreen *>(h.nav->top());
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("PO2612BH-1"), 15000);
        QTRY_COMPARE(reader.focus().at(1), QString("No. Bukti"));
        step("the form opened");

        // Tab to the supplier field, F4: the picker, heard by its title, at its search
        QVERIFY(tabTo(form->field("Kode Supplier")));
        QTRY_COMPARE(reader.focus().at(1), QString("Kode Supplier"));
        shot(h, "form-supplier-field");
        step("Tab to Kode Supplier");
        press(Qt::Key_F4);
        auto *picker = h.dialog<PilihSupplier>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 2);
        QTRY_COMPARE(reader.focus().at(1), QString("Cari disini"));
        step("F4: the picker");
        const QStringList dialogs = reader.ask("fields");
        QVERIFY2(dialogs.contains("dialog\tdialog\tPilih Supplier"), qPrintable(dialogs.join('\n')));
        // Down to the first line, Space chooses it, Tab to "Simpan", Space
        press(Qt::Key_Down);
        QTRY_VERIFY2(reader.focus().at(1).startsWith("S004"), qPrintable(reader.focus().join(" | ")));
        step("Down");
        press(Qt::Key_Space, {}, " ");
        shot(h, "picker-chosen");
        step("Space");
        QVERIFY(tabTo(button(picker, "Simpan")));
        step("Tab to Simpan");
        press(Qt::Key_Space, {}, " ");
        QTRY_VERIFY(!h.dialog<PilihSupplier>());
        QCOMPARE(form->field("Kode Supplier")->text(), QString("S004"));
        // the focus is back on the field the picker filled
        QTRY_COMPARE(QApplication::focusWidget(), form->field("Kode Supplier"));
        step("Space: the picker closed");

        // "Simpan" with no lines: refused, and the banner is heard
        reader.clear();
        QVERIFY(tabTo(form->saveButton()));
        step("Tab to Simpan of the form");
        press(Qt::Key_Space, {}, " ");
        QTRY_VERIFY2(reader.alerted("Belum ada detil Transaksi yang di input"), qPrintable(reader.dump()));
        shot(h, "refused-save");
        step("Simpan refused");

        // a line by the search: typed, Down, Enter; its price and quantity by Tab
        QVERIFY(tabTo(form->search()));
        step("Tab to the line search");
        typeKeys("bs");
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_COMPARE(form->lines().size(), 1);
        step("a line by the search");
        QCOMPARE(QApplication::focusWidget(), form->search());
        QVERIFY(tabTo(form->lines()[0]->editor(5)));
        typeKeys("12500");
        QVERIFY(tabTo(form->lines()[0]->editor(6)));
        typeKeys("4");
        step("price and quantity");

        // every field shown is heard by its label; each line cell by its column
        const QStringList fields = reader.ask("fields");
        qInfo().noquote() << "fields:\n" + fields.join('\n');
        for (const char *name : {"No. Bukti", "Tanggal", "Kode Supplier", "Nama Supplier", "Kota", "Notes",
                                    "Cari disini", "Harga", "Qty"})
            QVERIFY2(fields.contains("field\ttext\t" + QString(name)), name);
        for (const QString &line : fields)
            QVERIFY2(!line.endsWith('\t'), qPrintable("unnamed: " + line));

        // "Simpan": the success dialog is heard as an alert; Escape is its "Selesai"
        reader.clear();
        QVERIFY(tabTo(form->saveButton()));
        step("Tab to Simpan of the form");
        press(Qt::Key_Space, {}, " ");
        QTRY_VERIFY_WITH_TIMEOUT(h.dialog<SaveSuccess>(), 15000);
        QTRY_VERIFY2(reader.alerted("Success !!"), qPrintable(reader.dump()));
        shot(h, "saved");
        step("Simpan: saved");
        press(Qt::Key_Escape);
        QTRY_COMPARE(h.nav->depth(), 1);
        QTRY_COMPARE(reg->model()->rowCount(), 1);
        step("Escape: Selesai");

        // back on the register (empty when the form opened: the keyboard at its
        // search), Tab to the list; Delete: a dialog holding the question, "Tidak" focused
        QVERIFY(tabTo(reg->list()));
        step("Tab to the list");
        reader.clear();
        press(Qt::Key_Delete);
        QTRY_VERIFY(h.dialog<NotifHapus>());
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"push button", "Tidak"}));
        shot(h, "confirm-delete");
        step("Delete: the confirmation");
        QVERIFY(reader.ask("fields").contains(
            "dialog\tdialog\tKONFIRMASI, Apakah anda yakin ingin menghapus data ?"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!h.dialog<NotifHapus>());
        QCOMPARE(h.server.count(registerKind("po").remove), 0);
        step("Escape: Tidak");
        QTRY_VERIFY(reg->list()->hasFocus());
    }
};

PEMBELIAN_TEST_MAIN(TestReaderTree)
#include "test_reader_tree.moc"
