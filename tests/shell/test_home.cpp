#include "controller/login_controller.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "main/my_app.h"
#include "shell_host.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/base_widget/dialog_frame.h"
#include "view/base_widget/toast.h"
#include "view/home/dashboard.h"
#include "view/home/home_screen.h"
#include "view/home/indicator.h"
#include "view/home/periode.h"
#include "view/home/pie_chart.h"
#include "view/login/login_screen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}
}

class TestHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellHost> host;
    // the pages' own start calls go here; controllers live for the whole run
    FakeServer server;
    HomeScreen *home() const { return host->top<HomeScreen>(); }

    QList<RecordingNotifier::Toast> periodeWarnings() const
    {
        QList<RecordingNotifier::Toast> out;
        for (const auto &t : TestEnv::get().notifier.toasts)
            if (t.message == "Format periode harus MM/yyyy")
                out << t;
        return out;
    }

private slots:
    void initTestCase() { server.useForClient(); }
    void init()
    {
        TestEnv::get().notifier.clear();
        LoginController::nama_staff = "budi";
        host = std::make_unique<ShellHost>(new HomeScreen());
    }
    void cleanup() { host.reset(); }

    void everyMenuItemPushesItsPage_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("title");
        const struct
        {
            const char *menu, *group, *item;
            int value;
            const char *title;
        } rows[] = {
            {"Master", "Pemasaran", "Barang", 101, "Data Barang"},
            {"Master", "Pemasaran", "Customer", 102, "Data Customer"},
            {"Master", "Pembelian", "Bahan", 201, "Data Bahan"},
            {"Master", "Pembelian", "Supplier", 202, "Data Supplier"},
            {"Master", "Akuntansi", "Account", 301, "Data Account"},
            {"Transaksi", "Pemasaran", "Sales Order", 101, "Sales Order"},
            {"Transaksi", "Pemasaran", "Surat Jalan", 102, "Surat Jalan"},
            {"Transaksi", "Pemasaran", "Penjualan", 103, "Transaksi Penjualan"},
            {"Transaksi", "Pemasaran", "Transaksi Piutang", 104, "Data Transaksi Piutang"},
            {"Transaksi", "Pemasaran", "Pembayaran Piutang", 105, "Pembayaran Piutang"},
            {"Transaksi", "Pembelian", "Purchase Order", 201, "Purchase Order Bahan"},
            {"Transaksi", "Pembelian", "Pembelian bahan", 202, "Pembelian Bahan"},
            {"Transaksi", "Pembelian", "Transaksi Hutang", 203, "Data Transaksi Hutang Bahan"},
            {"Transaksi", "Pembelian", "Pembayaran Hutang", 204, "Pembayaran Hutang Bahan"},
            {"Transaksi", "Akuntansi", "Kas Masuk", 306, "Kas Masuk"},
            {"Transaksi", "Akuntansi", "Kas Keluar", 307, "Kas Keluar"},
            {"Transaksi", "Akuntansi", "Bank Masuk", 308, "Bank Masuk"},
            {"Transaksi", "Akuntansi", "Bank Keluar", 309, "Bank Keluar"},
            {"Transaksi", "Akuntansi", "Memorial", 310, "Memorial"},
            {"Transaksi", "Lainnya", "Koreksi Stok Bahan", 401, "Koreksi Stok Bahan"},
            {"Transaksi", "Lainnya", "Koreksi Stok Barang", 402, "Koreksi Stok Barang"},
            {"Transaksi", "Lainnya", "Pemakaian Bahan", 403, "Pemakaian Bahan"},
            {"Transaksi", "Lainnya", "Penerimaan Bahan", 404, "Penerimaan Bahan"},
            {"Laporan", "Purchase Order", "Bahan", 501, "Laporan Purchase Order Bahan"},
            {"Laporan", "Pembelian", "Bahan", 501, "Laporan Pembelian Bahan"},
            {"Laporan", "Transaksi Hutang", "Bahan", 501, "Laporan Transaksi Hutang Bahan"},
            {"Laporan", "Pembayaran Hutang", "Bahan", 501, "Laporan Pembayaran Hutang Bahan"},
            {"Laporan", "Mutasi", "Bahan", 501, "Laporan Mutasi Bahan"},
            {"Laporan", "Lainnya", "Laporan Kas", 501, "Laporan Kas Masuk/Keluar"},
            {"Laporan", "Lainnya", "Laporan Bank", 502, "Laporan Bank Masuk/Keluar"},
            {"Laporan", "Lainnya", "Laporan Memorial", 503, "Laporan Memorial"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s > %s > %s", r.menu, r.group, r.item)
                << r.menu << r.group << r.item << r.value << r.title;
    }
    void everyMenuItemPushesItsPage()
    {
        QFETCH(QString, menu);
        QFETCH(QString, group);
        QFETCH(QString, item);
        QFETCH(int, value);
        QFETCH(QString, title);

        // through the menu entries, as a user chooses them
        QToolButton *button = home()->menuButton(menu);
        QVERIFY(button && button->menu());
        QAction *groupAction = actionNamed(button->menu(), group);
        QVERIFY(groupAction && groupAction->menu());
        QCOMPARE(groupAction->toolTip(), group);
        QVERIFY(!groupAction->icon().isNull());
        QAction *itemAction = actionNamed(groupAction->menu(), item);
        QVERIFY(itemAction);
        QVERIFY(!itemAction->icon().isNull());
        itemAction->trigger();
        QCOMPARE(host->nav->depth(), 2);
        Screen *page = host->nav->top();
        QCOMPARE(page->title(), title);
        // its back icon pops it and shows the home screen again
        QVERIFY(page->backButton());
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QCOMPARE(host->nav->depth(), 1);
        QVERIFY(home());

        // by the value, through the group's own handler
        home()->chooseItem(menu, group, value);
        QCOMPARE(host->nav->top()->title(), title);
        host->nav->pop();
    }

    void menusHoldExactlyTheTableAndUnknownValuesDoNothing()
    {
        int items = 0, groups = 0;
        for (const char *m : {"Master", "Transaksi", "Laporan"}) {
            QMenu *menu = home()->menuButton(m)->menu();
            for (QAction *g : menu->actions()) {
                ++groups;
                items += g->menu()->actions().size();
            }
        }
        QCOMPARE(groups, 13);
        QCOMPARE(items, 31);
        QCOMPARE(home()->menuButton("Master")->toolTip(), QString("Menu Master"));
        QCOMPARE(home()->menuButton("Transaksi")->toolTip(), QString("Menu Transaksi"));
        QCOMPARE(home()->menuButton("Laporan")->toolTip(), QString("Laporan"));
        home()->chooseItem("Master", "Pemasaran", 103); // 103 is only a Transaksi value
        home()->chooseItem("Laporan", "Mutasi", 502);
        QCOMPARE(host->nav->depth(), 1);
        // the home icon changes nothing
        QTest::mouseClick(home()->homeButton(), Qt::LeftButton);
        QCOMPARE(host->nav->depth(), 1);
    }

    // closing a page shows the home screen with every menu closed, so that
    // the next click opens the menu it is meant for
    void closingAPageLeavesTheMenusClosed()
    {
        QMenu *first = home()->menuButton("Master")->menu();
        QAction *groupAction = actionNamed(first, "Pembelian");
        QAction *item = actionNamed(groupAction->menu(), "Supplier");
        // what choosing through the open menus does: the item, then its menus
        item->trigger();
        emit first->triggered(item);
        QCOMPARE(host->nav->top()->title(), QString("Data Supplier"));
        host->nav->pop();
        QCoreApplication::processEvents();
        QVERIFY(!first->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A menu button is not left highlighted when its menu closes with the
    // pointer elsewhere. Under X the open menu takes the pointer's moves, so the
    // button is left marked as under the pointer; here that mark is made by hand.
    void menuButtonsLoseTheHighlightWhenTheirMenuCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Master") << "Master";
        QTest::newRow("Laporan") << "Laporan";
        QTest::newRow("option menu") << "option";
    }
    void menuButtonsLoseTheHighlightWhenTheirMenuCloses()
    {
        QFETCH(QString, button);
        QToolButton *b = button == "option" ? home()->optionButton() : home()->menuButton(button);
        // the pointer went on to another button while the menu was open
        QToolButton *other = home()->menuButton("Transaksi");
        QCursor::setPos(other->mapToGlobal(other->rect().center()));
        b->menu()->popup(b->mapToGlobal(QPoint(0, b->height())));
        QTRY_VERIFY(b->menu()->isVisible());
        b->setAttribute(Qt::WA_UnderMouse, true);
        other->setAttribute(Qt::WA_UnderMouse, true);
        b->menu()->hide();
        QTRY_VERIFY(!b->underMouse());
        // the one the pointer is over keeps its highlight
        QVERIFY(other->underMouse());
    }

    void optionMenuFollowsTheRole_data()
    {
        QTest::addColumn<int>("role"); // -1 = absent
        QTest::addColumn<QStringList>("labels");
        const QStringList all{"Profil", "Periode", "Logout"};
        QTest::newRow("Manajer") << 1 << QStringList{"Periode", "Logout"};
        QTest::newRow("Staff PBL") << 2 << all;
        QTest::newRow("Staff PJL") << 3 << all;
        QTest::newRow("no role") << -1 << all;
    }
    void optionMenuFollowsTheRole()
    {
        QFETCH(int, role);
        QFETCH(QStringList, labels);
        ctrl<LoginController>()->role_staff = role < 0 ? std::nullopt : std::optional<int>(role);
        QCOMPARE(home()->optionLabels(), labels);
        QCOMPARE(home()->optionButton()->toolTip(), QString("Option Menu"));
        // built anew when it opens: the role of that moment counts
        ctrl<LoginController>()->role_staff = role == 1 ? 2 : 1;
        QCOMPARE(home()->optionLabels().contains("Profil"), role == 1);
    }

    void profilShowsTheUserAndNeverLogsOut()
    {
        ctrl<LoginController>()->role_staff = 3;
        home()->optionLabels();
        QAction *profil = actionNamed(home()->optionButton()->menu(), "Profil");
        QVERIFY(profil);
        profil->trigger();
        QCOMPARE(host->titles(), QStringList{"HomeScreen"});
        auto *barrier = host->window->findChild<DialogBarrier *>();
        QVERIFY(barrier);
        QCOMPARE(barrier->dialog()->findChild<QLabel *>("profilNama")->text(), QString("budi"));
        QCOMPARE(barrier->dialog()->findChild<QLabel *>("profilRole")->text(), QString("Staff PJL"));
        QTRY_VERIFY(barrier->isSettled());
        QPointer<DialogBarrier> alive(barrier);
        QTest::mouseClick(qobject_cast<DialogFrame *>(barrier->dialog())->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(!alive);
        QCOMPARE(host->titles(), QStringList{"HomeScreen"});
    }

    void periodeStoresOnlyAValidPeriod_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter"); // else "Simpan"
        QTest::addColumn<bool>("stored");
        QTest::newRow("02/2023") << "02/2023" << false << true;
        QTest::newRow("02/2023, Enter") << "02/2023" << true << true;
        QTest::newRow("12/1999") << "12/1999" << false << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("month 13") << "13/2022" << false << false;
        QTest::newRow("month 13, Enter") << "13/2022" << true << false;
        QTest::newRow("month 00") << "00/2022" << false << false;
        QTest::newRow("not a date") << "abc" << false << false;
        QTest::newRow("surrounding space") << " 02/2023" << false << false;
    }
    void periodeStoresOnlyAValidPeriod()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(bool, stored);
        prefs::remove("periode");
        TestEnv::get().notifier.clear();
        home()->onOption(HomeScreen::kPeriode);
        auto *page = host->top<SettingPeriode>();
        QVERIFY(page);
        QCOMPARE(page->title(), QString("Setting Periode"));
        QVERIFY(page->field()->text().isEmpty());
        QCOMPARE(page->field()->placeholderText(), QString("01/2022"));
        QCOMPARE(page->field()->accessibleName(), QString("Periode"));
        QTest::keyClicks(page->field(), typed);
        // Enter in the box stores as "Simpan" does
        if (byEnter)
            QTest::keyClick(page->field(), Qt::Key_Return);
        else
            QTest::mouseClick(page->simpanButton(), Qt::LeftButton);
        if (stored) {
            QCOMPARE(prefs::getString("periode"), typed);
            QCOMPARE(host->titles(), QStringList{"HomeScreen"});
            QCOMPARE(periodeWarnings().size(), 0);
            // the save is confirmed by a banner
            QVERIFY(TestEnv::get().notifier.has("Success !", "Periode " + typed + " berhasil disimpan"));
            QCOMPARE(prefs::periode(), typed);
            // opening it again shows an empty box
            home()->onOption(HomeScreen::kPeriode);
            QVERIFY(host->top<SettingPeriode>()->field()->text().isEmpty());
        } else {
            QVERIFY(!prefs::contains("periode"));
            QCOMPARE(host->nav->depth(), 2);
            const auto warnings = periodeWarnings();
            QCOMPARE(warnings.size(), 1);
            QCOMPARE(warnings.first().title, QString("Peringatan !"));
            QVERIFY(!warnings.first().success);
        }
        // going back writes nothing
        prefs::remove("periode");
        host->top<Screen>()->backButton()->click();
        QVERIFY(!prefs::contains("periode"));
    }

    // a valid period that cannot be stored keeps the page open and says so
    void periodeThatCannotBeStoredKeepsThePage()
    {
        // the preference file's folder would be inside a plain file
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString blocked = dir.filePath("plain/prefs.ini");
        prefs::setFile(blocked);
        home()->onOption(HomeScreen::kPeriode);
        auto *page = host->top<SettingPeriode>();
        QTest::keyClicks(page->field(), "03/2026");
        QTest::mouseClick(page->simpanButton(), Qt::LeftButton);
        const auto toasts = TestEnv::get().notifier.toasts;
        prefs::setFile(TestEnv::get().prefsDir.path() + "/prefs.ini");
        QCOMPARE(host->nav->depth(), 2);
        QCOMPARE(host->top<SettingPeriode>(), page);
        QCOMPARE(page->field()->text(), QString("03/2026"));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().title, QString("Error"));
        QCOMPARE(toasts.first().message, "Periode tidak dapat disimpan di " + blocked);
        QVERIFY(!toasts.first().success);
        QVERIFY(!QFile::exists(blocked));
    }

    void dashboardShowsFourCardsAndTheStatistics()
    {
        const QList<DashboardCard *> cards = home()->cardRow()->cards();
        QStringList titles;
        for (DashboardCard *c : cards) {
            titles << c->title();
            QCOMPARE(c->countText(), QString("0"));
            QVERIFY(c->findChild<QLabel *>("cardIncrease")->text() == "Increased 0%");
            // wrapped by the hover growth, (width - 160) / 4 wide
            QCOMPARE(c->parentWidget()->width(), DashboardRow::cardWidth(home()->dashboard()->viewport()->width()));
        }
        QCOMPARE(titles, (QStringList{"Transaksi Stok", "Purchase Order", "Transaksi Penerimaan", "Kas Masuk"}));
        PieChartWidget *stats = home()->dashboard()->statistics();
        QCOMPARE(stats->height(), stats->width());
        QCOMPARE(stats->findChild<QLabel *>("statisticsEmpty")->text(), QString("Tidak ada data"));
        QStringList legend;
        for (Indicator *i : stats->findChildren<Indicator *>()) {
            legend << i->label();
            QCOMPARE(i->dotSize(), 14.0);
            QCOMPARE(i->labelColor(), QColor(0x9E, 0x9E, 0x9E));
        }
        QCOMPARE(legend, (QStringList{"Order Pembelian", "Order Penjualan", "Pembelian", "Penjualan"}));
        QCOMPARE(home()->findChild<QLabel *>("userName")->text(), QString("budi"));
    }

    void frameStartsAtLoginWithItsOwnNotifier()
    {
        Notifier *before = &services::notifier();
        {
            MyApp app;
            app.show();
            QCOMPARE(app.windowTitle(), QString("Program Pembelian"));
            QCOMPARE(app.navigator()->depth(), 1);
            QVERIFY(qobject_cast<LoginScreen *>(app.navigator()->top()));
            QCOMPARE(&services::notifier(), static_cast<Notifier *>(app.notifications()));
            Toast("Peringatan", "x", false);
            QCOMPARE(app.notifications()->banners().size(), 1);
        }
        QCOMPARE(&services::notifier(), before);
    }
};

PEMBELIAN_TEST_MAIN(TestHome)
#include "test_home.moc"
