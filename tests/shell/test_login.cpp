#include "controller/home_controller.h"
#include "controller/login_controller.h"
#include "controller/register_controller.h"
#include "core/in_flight.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/settings.h"
#include "shell_host.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/home/home_screen.h"
#include "view/login/login_animation.h"
#include "view/login/login_screen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPointer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

// counts the paint events a widget gets
// Paints of a widget; with `over`, only those that reach that widget's
// rectangle (a field's blinking caret elsewhere on the panel is no frame).
struct PaintCount : QObject
{
    int count = 0;
    QWidget *watched;
    QPointer<QWidget> over;
    explicit PaintCount(QWidget *w, QWidget *overWidget = nullptr) : watched(w), over(overWidget)
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        const QRegion painted = static_cast<QPaintEvent *>(e)->region();
        if (!over || painted.intersects(QRect(over->mapTo(watched, QPoint(0, 0)), over->size())))
            ++count;
        return false;
    }
};

class TestLogin : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeServer> server;

    // controllers live for the whole run (requests may still be answering):
    // reset the login values, never the scope
    void resetLogin()
    {
        LoginController::nama_staff.clear();
        ctrl<LoginController>()->role_staff.reset();
        TestEnv::get().notifier.clear();
    }

    // the banners of the logins, without the start-up tables' that follow them
    static QList<RecordingNotifier::Toast> loginBanners()
    {
        QList<RecordingNotifier::Toast> out;
        for (const RecordingNotifier::Toast &t : std::as_const(TestEnv::get().notifier.toasts))
            if (!t.message.startsWith("Tabel awal tidak dapat dibuat: "))
                out.append(t);
        return out;
    }

private slots:
    void initTestCase()
    {
        // the start-up table creation has no database here: make it fail fast
        Settings::instance().setMysqlPort(TestEnv::get().closedPort.port());
    }
    void init()
    {
        server = std::make_unique<FakeServer>();
        server->useForClient();
        LoginController::nama_staff.clear();
        TestEnv::get().notifier.clear();
    }
    void cleanup() { server.reset(); }

    // First, while no controller has been made yet. The connection is the
    // settings file's alone: the fields show it (never the password), and a
    // store from before is rid of its connection keys, the password above all.
    void startKeepsTheConnectionOutOfThePreferences()
    {
        for (const char *k : {"host", "port", "user", "db"})
            QVERIFY(prefs::setValue(k, "lama"));
        QVERIFY(prefs::setValue("password", "rahasia-lama"));
        {
            ShellHost host(new LoginScreen());
            // the start's lookups are the first of the run, in this order
            QCOMPARE(TestEnv::get().scope().constructed(),
                     (QList<QByteArray>{"db_controller", "LoginController", "RegisterController"}));
            QVERIFY(ctrl<RegisterController>()->roleItems.has_value());
            QTRY_VERIFY(host.top<LoginScreen>()->usernameField()->text().isEmpty());
            QVERIFY(host.top<LoginScreen>()->animation()->isRunning());
        }
        for (const char *k : {"host", "port", "user", "password", "db"})
            QVERIFY2(!prefs::contains(k), k);
        QFile stored(prefs::filePath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(!stored.readAll().contains("rahasia-lama"));
        auto *c = ctrl<LoginController>();
        const Settings &s = Settings::instance();
        QCOMPARE(c->hostController.text(), s.host());
        QCOMPARE(c->portController.text(), QString::number(s.mysqlPort()));
        QCOMPARE(c->userController.text(), QString("root"));
        QCOMPARE(c->dbController.text(), QString("sintor"));
        QVERIFY(c->passwordController.text().isEmpty());
        // the next start empties what was typed and writes nothing of the connection
        c->usernameLogin.setText("ketik");
        await(c->initData());
        QVERIFY(c->usernameLogin.text().isEmpty());
        QVERIFY(!prefs::contains("host") && !prefs::contains("password"));
    }

    // Start-up tables that cannot be made are said once, right after the
    // banner of the login that follows, with the database's address in
    // Indonesian; the next login says nothing more of them.
    void startUpTablesFailureFollowsTheLogin()
    {
        resetLogin();
        server->on("login", FakeServer::Answer::rows(QJsonArray{}));
        ShellHost host(new LoginScreen());
        auto *screen = host.top<LoginScreen>();
        QTRY_COMPARE(inflight::count(), 0); // the job has failed
        auto &rec = TestEnv::get().notifier;
        QVERIFY(rec.toasts.isEmpty());
        QTest::keyClicks(screen->usernameField(), "budi");
        QTest::keyClicks(screen->passwordField(), "salah");
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
        QTRY_COMPARE(rec.toasts.size(), 2);
        QCOMPARE(rec.toasts.at(0).title, QString("Login Gagal !"));
        QCOMPARE(rec.toasts.at(1).title, QString("Error"));
        QCOMPARE(rec.toasts.at(1).message,
                 QString("Tabel awal tidak dapat dibuat: Database 127.0.0.1:%1 tidak dapat dihubungi: "
                         "koneksi ditolak")
                     .arg(TestEnv::get().closedPort.port()));
        QVERIFY(!rec.toasts.at(1).success);
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
        QTRY_COMPARE(rec.toasts.size(), 3);
        QTRY_COMPARE(inflight::count(), 0);
        QCOMPARE(rec.toasts.size(), 3);
        QCOMPARE(rec.lastToast().title, QString("Login Gagal !"));
    }

    // the picture moves only while it can be seen
    void animationRunsOnlyWhileShown()
    {
        ShellHost host(new LoginScreen());
        LoginAnimation *anim = host.top<LoginScreen>()->animation();
        QTRY_VERIFY(anim->isRunning());

        host.window->showMinimized();
        QTRY_VERIFY(!anim->isRunning());
        host.window->showNormal();
        QTRY_VERIFY(anim->isRunning());

        // a screen over the login hides it
        auto *over = new Screen("Lain");
        host.nav->push(over);
        QTRY_VERIFY(!anim->isRunning());
        host.nav->pop();
        QTRY_VERIFY(anim->isRunning());

        host.window->hide();
        QTRY_VERIFY(!anim->isRunning());
    }

    // A still login costs little: each frame of the picture repaints only its
    // own rectangle, over its copy of what lies beneath, at 30 frames a
    // second at most; a window resized copies it anew.
    void aFrameRepaintsOnlyThePicture()
    {
        ShellHost host(new LoginScreen());
        auto *screen = host.top<LoginScreen>();
        LoginAnimation *anim = screen->animation();
        QTRY_VERIFY(anim->isRunning() && anim->hasBackdrop());
        PaintCount picture(anim), panel(anim->parentWidget(), anim), login(screen, anim);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY(picture.count >= 8);
        const qint64 ms = clock.elapsed();
        QVERIFY2(picture.count <= 1 + ms * LoginAnimation::kMaxFps / 1000,
                 qPrintable(QString("%1 frames in %2 ms").arg(picture.count).arg(ms)));
        QCOMPARE(panel.count, 0);
        QCOMPARE(login.count, 0);

        host.window->resize(host.window->size() + QSize(40, 30));
        QTRY_VERIFY(login.count > 0);
        QTRY_VERIFY(anim->hasBackdrop());
        panel.count = login.count = 0;
        const int before = picture.count;
        QTRY_VERIFY(picture.count >= before + 3);
        QCOMPARE(panel.count, 0);
        QCOMPARE(login.count, 0);
    }

    void loginTable_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reply"); // "none" (no request expected), "refused", or a JSON array
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message"); // "*" = any non-empty text
        QTest::addColumn<QString>("nama");
        QTest::addColumn<int>("role"); // -1 = absent

        // an earlier login left "lama" with role 2 in place
        QTest::newRow("both empty: only the name is asked for")
            << "" << "" << "none" << false << "Peringatan" << "Silahkan isi username Anda !" << "lama" << 2;
        QTest::newRow("password empty")
            << "budi" << "" << "none" << false << "Peringatan" << "Silahkan isi password Anda !" << "lama" << 2;
        QTest::newRow("no matching user")
            << "budi" << "salah" << "[]" << false << "Login Gagal !" << "Username atau password tidak sesuai"
            << "lama" << 2;
        QTest::newRow("two rows: the first wins")
            << "budi" << "rahasia" << R"([{"USERNAME":"budi","ROLE":1},{"USERNAME":"ani","ROLE":2}])" << true << ""
            << "" << "budi" << 1;
        QTest::newRow("role as text")
            << "ani" << "x" << R"([{"USERNAME":"ani","ROLE":"3"}])" << true << "" << "" << "ani" << 3;
        QTest::newRow("role not a number leaves it absent")
            << "budi" << "x" << R"([{"USERNAME":"budi","ROLE":"admin"}])" << true << "" << "" << "budi" << -1;
        QTest::newRow("a name of spaces is sent as typed")
            << "   " << "x" << R"([{"USERNAME":"   ","ROLE":2}])" << true << "" << "" << "   " << 2;
        // the host and port as set, in Indonesian (%1: the port)
        QTest::newRow("refused connection keeps the earlier login")
            << "budi" << "x" << "refused" << false << "Peringatan"
            << "Server localhost:%1 tidak dapat dihubungi: koneksi ditolak" << "lama" << 2;
        // a redirect is no answer to the password
        QTest::newRow("redirected")
            << "budi" << "rahasia" << "redirect" << false << "Peringatan" << "*" << "lama" << 2;
        QTest::newRow("reply without data keeps the earlier login")
            << "budi" << "x" << R"({"error":1})" << false << "Peringatan" << "*" << "lama" << 2;
    }
    void loginTable()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, reply);
        QFETCH(bool, loggedIn);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, nama);
        QFETCH(int, role);

        resetLogin();
        LoginController::nama_staff = "lama";
        ctrl<LoginController>()->role_staff = 2;
        if (reply == "refused") {
            const quint16 port = server->port();
            server.reset(); // nothing listens there any more
            Settings::instance().setHost("localhost");
            Settings::instance().setRestPort(port);
            message = message.arg(port);
        } else if (reply == "redirect") {
            server->on("login", FakeServer::Answer::redirect(302, "/login"));
        } else if (reply != "none") {
            server->on("login", FakeServer::Answer::raw(200, "application/json",
                                                        reply.startsWith('[') ? "{\"data\":" + reply.toUtf8() + "}"
                                                                              : reply.toUtf8()));
        }

        ShellHost host(new LoginScreen());
        auto *screen = host.top<LoginScreen>();
        QVERIFY(screen);
        // the start-up tables' job ends first (it fails here; its banner follows the login's)
        QTRY_COMPARE(inflight::count(), 0);
        QTest::keyClicks(screen->usernameField(), user);
        QTest::keyClicks(screen->passwordField(), password);
        // Enter in a field does not log in
        QTest::keyClick(screen->passwordField(), Qt::Key_Return);
        QCOMPARE(TestEnv::get().notifier.toasts.size(), 0);
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);

        auto &rec = TestEnv::get().notifier;
        QTRY_VERIFY_WITH_TIMEOUT(!rec.toasts.isEmpty() || host.top<HomeScreen>(), 10000);
        QCOMPARE(rec.open, 0); // the overlay is gone on every path
        const QList<RecordingNotifier::Toast> banners = loginBanners();
        if (loggedIn) {
            QCOMPARE(banners.size(), 0);
            QCOMPARE(host.nav->depth(), 1); // replaced, nothing to go back to
        } else {
            QCOMPARE(banners.size(), 1);
            QCOMPARE(banners.last().title, title);
            if (message == "*")
                QVERIFY(!banners.last().message.isEmpty() &&
                        banners.last().message != "Username atau password tidak sesuai");
            else
                QCOMPARE(banners.last().message, message);
            QVERIFY(!banners.last().success);
            QCOMPARE(host.titles(), QStringList{"LoginScreen"});
            // the fields keep their texts
            QCOMPARE(screen->usernameField()->text(), user);
            QCOMPARE(screen->passwordField()->text(), password);
        }
        if (reply == "none") {
            QCOMPARE(server->count("login"), 0);
            QCOMPARE(rec.shows, 0);
        } else if (server) {
            QCOMPARE(server->count("login"), 1);
            const auto sent = server->last("login");
            QCOMPARE(sent->keys(), (QStringList{"username", "password"}));
            QCOMPARE(sent->value("username"), user);
            QCOMPARE(sent->value("password"), password);
        }
        QCOMPARE(LoginController::nama_staff, nama);
        const std::optional<int> expectedRole = role < 0 ? std::nullopt : std::optional<int>(role);
        QCOMPARE(ctrl<LoginController>()->role_staff, expectedRole);
    }

    void logoutLeavesOneFreshLoginScreenAndKeepsControllers()
    {
        server->on("login", FakeServer::Answer::rows(QJsonArray{QJsonObject{{"USERNAME", "budi"}, {"ROLE", 2}}}));
        ShellHost host(new LoginScreen());
        auto *login = ctrl<LoginController>();
        auto *home = ctrl<HomeController>();
        QTest::keyClicks(host.top<LoginScreen>()->usernameField(), "budi");
        QTest::keyClicks(host.top<LoginScreen>()->passwordField(), "rahasia");
        QTest::mouseClick(host.top<LoginScreen>()->loginButton(), Qt::LeftButton);
        QTRY_VERIFY(host.top<HomeScreen>());
        login->hostController.setText("server-a");

        host.top<HomeScreen>()->onOption(HomeScreen::kLogout);
        QCOMPARE(host.titles(), QStringList{"LoginScreen"});
        auto *fresh = host.top<LoginScreen>();
        QTRY_VERIFY(fresh->isVisible());
        QVERIFY(fresh->usernameField()->text().isEmpty());
        QVERIFY(fresh->passwordField()->text().isEmpty());
        // nothing was cleared: the same controllers, the same login values
        QCOMPARE(ctrl<LoginController>(), login);
        QCOMPARE(ctrl<HomeController>(), home);
        QCOMPARE(LoginController::nama_staff, QString("budi"));
        QCOMPARE(login->role_staff, std::optional<int>(2));

        // a failed login now leaves the previous user in place
        server->on("login", FakeServer::Answer::rows(QJsonArray{}));
        QTest::keyClicks(fresh->usernameField(), "ani");
        QTest::keyClicks(fresh->passwordField(), "salah");
        TestEnv::get().notifier.clear();
        QTest::mouseClick(fresh->loginButton(), Qt::LeftButton);
        QTRY_COMPARE(loginBanners().size(), 1);
        QCOMPARE(loginBanners().first().title, QString("Login Gagal !"));
        QCOMPARE(LoginController::nama_staff, QString("budi"));
        QCOMPARE(login->role_staff, std::optional<int>(2));
        QCOMPARE(host.titles(), QStringList{"LoginScreen"});
    }
};

PEMBELIAN_TEST_MAIN(TestLogin)
#include "test_login.moc"
