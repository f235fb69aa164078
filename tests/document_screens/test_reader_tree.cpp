// The lists and a purchase order as a screen reader meets them: under a real
// X display with Qt's accessibility bridge on and a private session bus
// (tests/tools/reader_session.sh), another process (tests/tools/
// read_atspi.py --listen, pyatspi) hears the events the bridge sends and
// reads the tree, while this one is driven by keys.
#include "card_list_shown.h"
#include "core/prefs.h"
#include "reports/report_fixture.h"
#include "sales_screens/sales_screens_fixture.h"
#include "support/mariadb.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/base_widget/toast.h"
#include "view/document/filter_tanggal.h"
#include "view/home/home_menu.h"
#include "view/home/home_screen.h"
#include "view/home/periode.h"
#include "view/laporan/lap_pobahan_screen.h"
#include "view/login/login_screen.h"
#include "view/master/master_form_screen.h"
#include "view/pobahan/add_pobahan_screen.h"
#include "view/pobahan/data_pobahan_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/so/add_so_screen.h"
#include "view/so/pilih_customer.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/paginated_table.h"

#include <QAccessible>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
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
        // its failures show in the test's output
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PEMBELIAN_TEST_PYTHON),
                        {QStringLiteral(PEMBELIAN_TEST_TOOLS) + "/read_atspi.py", "--listen",
                         QString::number(QCoreApplication::applicationPid())});
    }
    ~Reader()
    {
        m_process.write("quit\n");
        // the loop runs meanwhile: the reader may still be asking about an event
        if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 5000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    // listening (a first question answered: the bridge has heard of the listener)
    bool ready()
    {
        return QTest::qWaitFor([this] { return m_answer.contains("ready"); }, 20000) &&
               !ask("objects").isEmpty();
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

// the Tab stops the reader finds without a name ("role<TAB>path")
QStringList unnamedTabStops(Reader &reader)
{
    QStringList unnamed;
    for (const QString &line : reader.ask("focusables")) {
        const QStringList f = line.split('\t');
        if (f.size() < 4 || f.at(2).trimmed().isEmpty())
            unnamed << line;
    }
    return unnamed;
}

// The objects shown under iface that take the focus and have no name
// ("role <number>, <class>"), as the bridge would serve them; the items of
// lists and tables left out
QStringList unnamedFocusables(QAccessibleInterface *iface, int depth = 0)
{
    QStringList out;
    if (!iface || depth > 40 || iface->state().invisible)
        return out;
    if (iface->state().focusable && iface->text(QAccessible::Name).trimmed().isEmpty())
        out << QString("role %1, %2")
                   .arg(int(iface->role()))
                   .arg(iface->object() ? iface->object()->metaObject()->className() : "-");
    if (iface->role() == QAccessible::List || iface->role() == QAccessible::Table)
        return out;
    for (int i = 0; i < iface->childCount(); ++i)
        out += unnamedFocusables(iface->child(i), depth + 1);
    return out;
}

// the reader's objects of a role ("name<TAB>description" each)
QStringList objectsOf(Reader &reader, const QString &role)
{
    QStringList out;
    for (const QString &line : reader.ask("objects")) {
        const QStringList f = line.split('\t');
        if (f.size() >= 4 && f.at(1) == role)
            out << f.at(2) + '\t' + f.at(3);
    }
    return out;
}

// "Tambah Baru" of a register by Space: the form it opens
template <class Form> Form *addByKeys(ScreenHarness &h, DocumentRegisterScreen *reg)
{
    reg->addButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space, {}, " ");
    return qobject_cast<Form *>(h.nav->top());
}

// the banners shown as the client shows them, for as long as it lives
struct ShownBanners
{
    NotificationLayer layer;
    explicit ShownBanners(ScreenHarness &h) : layer(h.window.get())
    {
        services::setNotifier(&layer);
        g_layer = &layer;
    }
    ~ShownBanners()
    {
        g_layer = nullptr;
        services::setNotifier(&TestEnv::get().notifier);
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

    // A report by keys: Tab reaches its table, which the reader finds as a
    // table of the rows shown, each cell named with its column; the first
    // row is said; Down says the next one, on into the next page; the
    // footer's texts are named Tab stops.
    void aReportIsReadRowByRow()
    {
        ScreenHarness h(1);
        LaporanController *c = reports::controller(reports::Report::Pobahan);
        h.server.on(c->kind().endpoint, Answer::rows(reports::rows(10)));
        auto *s = h.push(new LapPobahanScreen);
        QTableView *view = s->table()->view();
        QTRY_COMPARE(view->model()->rowCount(), LaporanScreen::kRowsPerPage);
        QVERIFY(activate(h));
        Reader reader;
        QVERIFY(reader.ready());

        // the screen opens at its date box, named by its range
        QCOMPARE(QApplication::focusWidget(), s->dateBox());
        QVERIFY(reader.ask("focusables").filter("\tTanggal 15/12/2026 - 15/12/2026\t").size() == 1);
        QVERIFY(tabTo(view));
        QTRY_VERIFY2(reader.focus().at(0) == "table cell", qPrintable(reader.dump()));
        QCOMPARE(reader.focus().at(1), QString("No Bukti: NO_BUKTI-0"));
        shot(h, "report-table");
        step("Tab to the table");

        const QStringList tables = reader.ask("tables");
        qInfo().noquote() << "tables:\n" + tables.join('\n');
        const QStringList table = tables.value(0).split('\t');
        const QStringList headers{"No Bukti",      "Tanggal", "Jatuh Tempo", "Kode Supplier",
                                  "Nama Supplier", "Kota",    "Total",       ""};
        QCOMPARE(table.mid(0, 4), (QStringList{"table", s->title(), "8", "8"}));
        QCOMPARE(table.value(4), headers.join('|'));
        QCOMPARE(tables.size(), 1 + LaporanScreen::kRowsPerPage);
        for (int r = 0; r < LaporanScreen::kRowsPerPage; ++r) {
            const QStringList cells = tables.at(1 + r).split('\t').value(1).split('|');
            QCOMPARE(cells.size(), headers.size());
            for (int col = 0; col + 1 < headers.size(); ++col)
                QCOMPARE(cells.at(col),
                         headers.at(col) + ": " + view->model()->index(r, col).data().toString());
        }

        // Down: a focus event on the next row, the page's last row, then the next page's first
        reader.clear();
        press(Qt::Key_Down);
        QTRY_COMPARE(reader.focus().at(1), QString("No Bukti: NO_BUKTI-1"));
        step("Down");
        for (int i = 1; i < LaporanScreen::kRowsPerPage; ++i)
            press(Qt::Key_Down);
        QTRY_COMPARE(reader.focus().at(1), QString("No Bukti: NO_BUKTI-8"));
        QCOMPARE(s->table()->page(), 1);
        step("Down past the page's last row");
        press(Qt::Key_Up);
        QTRY_COMPARE(reader.focus().at(1), QString("No Bukti: NO_BUKTI-7"));
        QCOMPARE(s->table()->page(), 0);

        // the footer: "Showing …" and the page buttons, named; the buttons say the rows shown
        QVERIFY(tabTo(s->table()->footerText()));
        QTRY_COMPARE(reader.focus().at(1), QString("Showing 1 to 8 of 10 entries"));
        step("Tab to the footer");
        QVERIFY(tabTo(s->table()->nextButton()));
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"push button", "Next"}));
        QVERIFY(objectsOf(reader, "push button").contains("Next\tShowing 1 to 8 of 10 entries"));
        press(Qt::Key_Space, {}, " ");
        QCOMPARE(s->table()->page(), 1);
        // on the last page "Next" is out of use: the keyboard goes to "Previous"
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"push button", "Previous"}));
        QVERIFY(objectsOf(reader, "push button").contains("Previous\tShowing 9 to 10 of 10 entries"));
        step("Space on Next");
        QVERIFY2(unnamedTabStops(reader).isEmpty(), qPrintable(unnamedTabStops(reader).join('\n')));
    }

    // A sales order by keys: the customer's picker says its current line when
    // Tab enters its list, Space marks a line "dipilih" and Enter takes it and
    // closes; a line added, and a price and a quantity typed, announce the new
    // totals; the line is named by its number, code, name and total, and each
    // cell says its value, an empty one "kosong"
    void aSalesOrderByKeys()
    {
        REQUIRE_MARIADB();
        testdb::useForClient();
        QSqlDatabase db = testdb::open();
        testdb::dropAllTables(db);
        testdb::exec(db, "CREATE TABLE so (NO_BUKTI varchar(30), TGL date)");
        ScreenHarness h(1);
        testdb::useForClient();
        ShownBanners banners(h);
        h.server.on("caribrg", Answer::rows(goods()));
        h.server.on("caricus", Answer::rows(customers()));
        auto *reg = h.push(new DataSoScreen);
        QTRY_COMPARE(h.server.count("tampil_so"), 1);
        QVERIFY(activate(h));
        Reader reader;
        QVERIFY(reader.ready());

        auto *form = addByKeys<AddSoScreen>(h, reg);
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->field("No. Bukti")->text(), QString("SO2612BRG-1"), 15000);
        QTRY_COMPARE(ctrl<SoController>()->brgList().size(), 4);
        step("the form opened");

        QVERIFY(tabTo(form->field("Kode Customer")));
        QTRY_COMPARE(reader.focus().at(1), QString("Kode Customer"));
        step("Tab to Kode Customer");
        press(Qt::Key_F4);
        auto *picker = h.dialog<PilihCustomer>();
        QVERIFY(picker);
        QTRY_COMPARE(picker->model()->rowCount(), 3);
        QTRY_COMPARE(reader.focus().at(1), QString("Cari disini"));
        step("F4: the picker");
        // Tab into the list: its first line is said
        QVERIFY(tabTo(picker->list()));
        QTRY_VERIFY2(reader.focus().at(0) == "list item" && reader.focus().at(1).startsWith("C007, "),
                     qPrintable(reader.dump()));
        step("Tab into the list");
        press(Qt::Key_Down);
        QTRY_VERIFY2(reader.focus().at(1).startsWith("C008, "), qPrintable(reader.focus().join(" | ")));
        step("Down");
        // Space: the line is selected, and its name says so
        press(Qt::Key_Space, {}, " ");
        QTRY_VERIFY2(!reader.events("object:state-changed:selected").isEmpty(), qPrintable(reader.dump()));
        QTRY_VERIFY(reader.ask("lists").filter("\tC008, ").value(0).contains(", dipilih\t"));
        QTRY_VERIFY2(reader.alerted("C008, CV Ñusa + Jaya, Malang, Jl. Ijen 3, No. 8, dipilih"),
                     qPrintable(reader.dump()));
        QVERIFY(!reader.ask("lists").filter("\tC007, ").value(0).contains("dipilih"));
        shot(h, "so-picker-chosen");
        step("Space");
        // Down, Enter: that line is taken and the picker closes, as "Simpan" does
        press(Qt::Key_Down);
        QTRY_VERIFY(reader.focus().at(1).startsWith("C009, "));
        step("Down");
        press(Qt::Key_Return);
        QTRY_VERIFY(!h.dialog<PilihCustomer>());
        QCOMPARE(form->field("Kode Customer")->text(), QString("C009"));
        QCOMPARE(form->field("Nama Customer")->text(), QString("PT Sinar Jaya Abadi"));
        QTRY_COMPARE(QApplication::focusWidget(), form->field("Kode Customer"));
        step("Enter: the picker closed");

        // a line by the search; its adding announces the totals
        reader.clear();
        QVERIFY(tabTo(form->search()));
        step("Tab to the line search");
        typeKeys("kp");
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_COMPARE(form->lines().size(), 1);
        QTRY_VERIFY2(reader.alerted(form->totalsText()), qPrintable(reader.dump()));
        step("a line by the search");
        QVERIFY(tabTo(form->lines()[0]->editor(5)));
        typeKeys("45000");
        QVERIFY(tabTo(form->lines()[0]->editor(6)));
        typeKeys("3");
        step("price and quantity");
        // leaving the quantity: the new totals are said
        press(Qt::Key_Tab);
        QCOMPARE(form->totalsText(), QString("Qty : 3.0 Total : Rp 135.000"));
        QTRY_VERIFY2(reader.alerted("Qty : 3.0 Total : Rp 135.000"), qPrintable(reader.dump()));
        shot(h, "so-line");
        step("Tab: the totals");

        // read back: the line by its name; its cells by their values
        const QStringList panels = objectsOf(reader, "panel");
        QVERIFY2(panels.contains("1., KP-02, Kopi Arabika Gayo, Total Rp 135.000\t"),
                 qPrintable(panels.join('\n')));
        const QStringList labels = objectsOf(reader, "label");
        for (const char *cell : {"No.: 1.", "Kode Barang: KP-02", "Total: Rp 135.000"})
            QVERIFY2(labels.contains(QString(cell) + '\t'), cell);
        const QStringList texts = objectsOf(reader, "text");
        QVERIFY2(texts.contains("Keterangan\tkosong"), qPrintable(texts.join('\n')));
        // a filled cell says its value alone, not its hint
        QVERIFY2(texts.contains("Harga\tHarga"), qPrintable(texts.join('\n')));
        for (int col : {2, 3, 4, 5, 6}) {
            QVERIFY(tabTo(form->lines()[0]->editor(col)));
            step(qPrintable("the line's cell " + QString::number(col)));
        }
        QTRY_COMPARE(reader.focus().at(1), QString("Qty"));
        QVERIFY2(unnamedTabStops(reader).isEmpty(), qPrintable(unnamedTabStops(reader).join('\n')));

        // the line removed: the totals said again
        QVERIFY(tabTo(form->lines()[0]->findChild<QToolButton *>("lineDelete")));
        press(Qt::Key_Space, {}, " ");
        QTRY_COMPARE(form->lines().size(), 0);
        QTRY_VERIFY2(reader.alerted("Qty : 0.0 Total : Rp 0"), qPrintable(reader.dump()));
        QCOMPARE(QApplication::focusWidget(), form->search());
        step("the line removed");
    }

    // Every master form opens in its first field, said by its label; a new
    // customer or supplier is typed from the first key; the page tabs are a
    // Tab stop like the others; no Tab stop is unnamed
    void aMasterFormStartsInItsFirstField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("typed");
        QTest::newRow("customer") << "customer"
                                  << "Kode Customer" << true;
        QTest::newRow("supplier") << "supplier"
                                  << "Kode Supplier" << true;
        QTest::newRow("bahan") << "bahan"
                               << "Kode Bahan" << true;
        QTest::newRow("brg") << "brg"
                             << "Kode Barang" << true;
        QTest::newRow("account") << "account"
                                 << "Acno" << true;
        QTest::newRow("thutbahan") << "thutbahan"
                                   << "No Bukti" << false;
        QTest::newRow("tpiu") << "tpiu"
                              << "No Bukti" << false;
    }
    void aMasterFormStartsInItsFirstField()
    {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(bool, typed);
        Shown s("list/" + kind, 1);
        QTRY_COMPARE(s.model()->rowCount(), 1);
        QVERIFY(activate(s.h));
        Reader reader;
        QVERIFY(reader.ready());
        s.master->addButton()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space, {}, " ");
        auto *form = qobject_cast<MasterFormScreen *>(s.h.nav->top());
        QVERIFY(form);
        QCOMPARE(form->labels().value(0), first);
        QTRY_COMPARE(QApplication::focusWidget(), form->input(first));
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"text", first}));
        shot(s.h, "master-form-" + kind);
        step("Tambah Baru: the form");
        QVERIFY2(unnamedTabStops(reader).isEmpty(), qPrintable(unnamedTabStops(reader).join('\n')));
        if (typed) {
            // typed at once: the code, Tab, the name, each in its own field
            const QString second = form->labels().value(1);
            typeKeys("K01");
            press(Qt::Key_Tab);
            typeKeys("Nama");
            QCOMPARE(form->input(first)->text(), QString("K01"));
            QCOMPARE(form->input(second)->text(), QString("Nama"));
            QTRY_COMPARE(reader.focus().at(1), second);
            step("typed the code and the name");
        }
        // the page tabs, where the form has them, are reached by Tab
        if (form->tabs()->count() > 1)
            QVERIFY(tabTo(form->tabs()->tabBar()));
    }

    // Every Tab stop has a name: the screens of the shell's tour (the login,
    // the home screen, the profile, the confirmations, the export choice, the
    // period page and the Kas Masuk register) as the reader finds them through
    // the bridge; every other screen the home menus open, and its add form,
    // through the same accessible objects the bridge serves, asked here
    void everyTabStopIsNamed()
    {
        REQUIRE_MARIADB();
        testdb::useForClient();
        ScreenHarness h(2);
        testdb::useForClient();
        QVERIFY(activate(h));
        Reader reader;
        QVERIFY(reader.ready());
        QStringList unnamed;
        const auto heard = [&](const QString &where) {
            for (const QString &u : unnamedTabStops(reader))
                unnamed << where + ": " + u;
        };
        const auto asked = [&](const QString &where) {
            for (const QString &u : unnamedFocusables(QAccessible::queryAccessibleInterface(h.window.get())))
                unnamed << where + ": " + u;
        };
        h.push(new LoginScreen);
        heard("login");
        h.nav->replace(new HomeScreen);
        auto *home = qobject_cast<HomeScreen *>(h.nav->top());
        QVERIFY(home);
        heard("home");
        home->showProfil();
        QTRY_VERIFY(h.dialog<DialogContent>());
        heard("profil");
        h.dialog<DialogContent>()->done();
        QTRY_VERIFY(!h.window->findChild<DialogBarrier *>());
        for (const QString &kind : {"hapus", "success", "export"}) {
            DialogContent *d = nullptr;
            if (kind == QLatin1String("hapus"))
                d = new NotifHapus;
            else if (kind == QLatin1String("success"))
                d = new SaveSuccess("Success !!", "Berhasil");
            else
                d = new ModeExport(1);
            showAnimatedDialog_withCallBack(h.window.get(), d, {}, true);
            QPointer<DialogBarrier> barrier = DialogBarrier::of(d);
            QTRY_VERIFY(barrier->isSettled());
            heard("dialog " + kind);
            d->done();
            QTRY_VERIFY(!barrier);
        }
        home->onOption(HomeScreen::kPeriode);
        heard("Periode");
        h.nav->pop();
        ctrl<LoginController>()->role_staff = 1;
        // the tour's register first: the reader keeps up while few screens came and went
        const QString tour = "Transaksi > Akuntansi > Kas Masuk";
        QList<std::pair<QString, const HomeMenuItem *>> items;
        for (const HomeMenu &m : homeMenus())
            for (const HomeMenuGroup &g : m.groups)
                for (const HomeMenuItem &item : g.items) {
                    const QString where = m.label + " > " + g.label + " > " + item.label;
                    if (where == tour)
                        items.prepend({where, &item});
                    else
                        items.append({where, &item});
                }
        for (const auto &[where, item] : std::as_const(items)) {
            const auto look = [&](const QString &at) { where == tour ? heard(at) : asked(at); };
            Screen *screen = h.push(item->make());
            look(where);
            // its add form, where it has one
            if (QAbstractButton *add = buttonWithText(screen, "Tambah Baru")) {
                add->click();
                QTRY_VERIFY(h.nav->top() != screen);
                look(where + " > Tambah Baru");
                h.nav->pop();
                QTRY_COMPARE(h.nav->top(), screen);
            }
            h.nav->pop();
            QTRY_COMPARE(h.nav->top(), home);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    }

    // The period page, the date filter and the export choice by keys: the
    // period field is "Periode" and Enter stores it, confirmed by a banner;
    // the date button is named by its range and the calendar says the day
    // taken; the export choice is a dialog at its first choice, and Escape
    // closes it with nothing exported
    void thePeriodTheDateFilterAndTheExportByKeys()
    {
        ScreenHarness h(1);
        ShownBanners banners(h);
        h.server.on("tampil_po_bahan", Answer::rows({orderRow("PO2612BH-1")}));
        auto *reg = h.push(new DataPobahanScreen);
        QTRY_COMPARE(reg->model()->rowCount(), 1);
        QVERIFY(activate(h));
        Reader reader;
        QVERIFY(reader.ready());

        auto *periode = h.push(new SettingPeriode);
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"text", "Periode"}));
        step("the period page");
        typeKeys("02/2027");
        shot(h, "periode");
        press(Qt::Key_Return);
        QTRY_COMPARE(h.nav->top(), reg);
        QCOMPARE(prefs::getString("periode"), QString("02/2027"));
        shot(h, "periode-stored");
        QTRY_VERIFY2(reader.alerted("Periode 02/2027 berhasil disimpan"), qPrintable(reader.dump()));
        Q_UNUSED(periode);
        step("Enter: stored");

        // the date button, named by its range; Space opens the filter at its calendar
        reg->dateButton()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(reader.focus().at(1), QString("Tanggal 15/12/2026 - 15/12/2026"));
        step("the date button");
        reader.clear();
        press(Qt::Key_Space, {}, " ");
        auto *filter = h.dialog<FilterTanggal>();
        QVERIFY(filter);
        QPointer<DialogBarrier> filterBarrier = DialogBarrier::of(filter);
        QTRY_VERIFY(filterBarrier->isSettled());
        step("Space: the filter");
        press(Qt::Key_Left);
        press(Qt::Key_Return);
        QTRY_VERIFY2(reader.alerted("14/12/2026 dipilih"), qPrintable(reader.dump()));
        step("Left, Enter: a day taken");
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QTRY_VERIFY2(reader.alerted("14/12/2026 - 16/12/2026 dipilih"), qPrintable(reader.dump()));
        shot(h, "date-filter");
        step("Right, Right, Enter: the range");
        press(Qt::Key_Escape);
        QTRY_VERIFY(!filterBarrier);

        // the export choice: a dialog, at its first choice; Escape closes it, nothing exported
        h.server.clearRequests();
        reg->exportButton()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space, {}, " ");
        auto *choice = h.dialog<ModeExport>();
        QVERIFY(choice);
        QTRY_COMPARE(reader.focus().mid(0, 2), (QStringList{"push button", "Export Semua Transaksi"}));
        QVERIFY(reader.ask("fields").contains("dialog\tdialog\tEXPORT DATA"));
        shot(h, "export-choice");
        step("Space on Export: the choice");
        press(Qt::Key_Tab);
        QTRY_COMPARE(reader.focus().at(1), QString("Export per Transaksi"));
        step("Tab");
        QPointer<DialogBarrier> barrier = DialogBarrier::of(choice);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!barrier);
        QVERIFY(h.server.endpoints().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), reg->exportButton());
        step("Escape: closed");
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
        ShownBanners banners(h);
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
        auto *form = addByKeys<AddPobahanScreen>(h, reg);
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
