// A walk through the shell in a real window, writing a picture of the whole
// screen at each stop: shell_tour <folder>. Run it under a virtual display
// with the client pointed at a data server that answers `login`.
#include "config/animated_dialog.h"
#include "config/theme.h"
#include "core/registry.h"
#include "core/settings.h"
#include "main/init.h"
#include "main/my_app.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/base_widget/toast.h"
#include "view/common/navigator.h"
#include "view/home/dashboard.h"
#include "view/home/home_screen.h"
#include "view/home/periode.h"
#include "view/login/login_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
QString g_dir;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void shot(const QString &name)
{
    QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_dir + "/" + name + ".png");
}

QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

void openMenu(QToolButton *button, const QString &group, const QString &name)
{
    QMenu *first = button->menu();
    first->popup(button->mapToGlobal(QPoint(0, button->height())));
    wait(300);
    QAction *g = actionNamed(first, group);
    QTest::mouseMove(first, first->actionGeometry(g).center());
    wait(700);
    shot(name);
    first->hide();
    wait(200);
}

void dialog(QWidget *w, DialogContent *d, const QString &name, bool rotate)
{
    showAnimatedDialog_withCallBack(w, d, {}, rotate);
    wait(200); // mid-way
    shot(name + "_entering");
    wait(400);
    shot(name);
    d->done(QVariant());
    wait(500);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Settings::instance().load();
    init();
    applyTheme(app);
    ControllerScope scope(controllerScopeEntries());
    ControllerScope::setCurrent(&scope);
    {
        MyApp frame;
        frame.show();
        wait(1500);
        shot("01_login");

        auto *login = qobject_cast<LoginScreen *>(frame.navigator()->top());
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        wait(300);
        shot("02_login_empty_banner");
        QTest::keyClicks(login->usernameField(), "budi");
        QTest::keyClicks(login->passwordField(), "rahasia");
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        for (int i = 0; i < 50 && !qobject_cast<HomeScreen *>(frame.navigator()->top()); ++i)
            wait(100);
        auto *home = qobject_cast<HomeScreen *>(frame.navigator()->top());
        if (!home)
            return 1;
        wait(3500); // the banner of the failed try goes
        shot("03_home");
        QWidget *card = home->cardRow()->layout()->itemAt(0)->widget();
        QTest::mouseMove(card, QPoint(20, 20));
        wait(400);
        shot("03b_home_card_hovered");
        QTest::mouseMove(home->homeButton());
        wait(300);
        openMenu(home->menuButton("Master"), "Pemasaran", "04_menu_master");
        openMenu(home->menuButton("Transaksi"), "Akuntansi", "05_menu_transaksi");
        openMenu(home->menuButton("Laporan"), "Lainnya", "06_menu_laporan");

        QMenu *option = home->optionButton()->menu();
        option->popup(home->optionButton()->mapToGlobal(QPoint(0, home->optionButton()->height())));
        wait(400);
        shot("07_option_menu");
        option->hide();
        home->showProfil();
        wait(600);
        shot("08_profil");
        if (auto *b = frame.findChild<DialogBarrier *>())
            b->dialog()->done(QVariant());
        wait(500);

        dialog(&frame, new NotifHapus(), "09_notif_hapus", true);
        dialog(&frame, new SaveSuccess("Success !!", "Berhasil menyimpan Kas Masuk ...!!"), "10_save_success", true);
        dialog(&frame, new ModeExport(1), "11_mode_export", true);

        Toast("Success !", "Data berhasil disimpan", true);
        Toast("Peringatan", "Silahkan isi username Anda !", false);
        services::notifier().showLoading();
        wait(300);
        shot("12_banners_and_overlay");
        services::notifier().closeAllLoading();
        wait(3300);

        home->onOption(HomeScreen::kPeriode);
        wait(300);
        QTest::keyClicks(qobject_cast<SettingPeriode *>(frame.navigator()->top())->field(), "13/2022");
        QTest::mouseClick(qobject_cast<SettingPeriode *>(frame.navigator()->top())->simpanButton(), Qt::LeftButton);
        wait(300);
        shot("13_periode_refused");
        frame.navigator()->pop();
        home->chooseItem("Transaksi", "Akuntansi", 306);
        wait(300);
        shot("14_kas_masuk_page");
        frame.navigator()->pop();
        wait(200);
        home->onOption(HomeScreen::kLogout);
        wait(800);
        shot("15_after_logout");
    }
    ControllerScope::setCurrent(nullptr);
    return 0;
}
