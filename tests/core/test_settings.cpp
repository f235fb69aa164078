#include "controller/login_controller.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/services.h"
#include "core/settings.h"
#include "model/document_model.h"
#include "mysql/koneksi_mysql.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    static void clearEnv()
    {
        for (const char *v :
             {"PEMBELIAN_HOST", "PEMBELIAN_REST_PORT", "PEMBELIAN_MYSQL_PORT", "PEMBELIAN_DB_PASSWORD"})
            qunsetenv(v);
        // the defaults again, with no problem left from a row
        Settings &s = Settings::instance();
        s.setHost("localhost");
        s.setRestPort(3000);
        s.setMysqlPort(3306);
    }

private slots:
    void cleanup() { clearEnv(); }

    void missingFileIsCreatedOwnerOnlyWithDefaults()
    {
        const QString path = dir.path() + "/new/settings.ini";
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(s.host(), QString("localhost"));
        QCOMPARE(s.restPort(), 3000);
        QCOMPARE(s.mysqlPort(), 3306);
        QCOMPARE(s.dbPassword(), QString());
        QCOMPARE(s.dbUser(), QString("root"));
        QCOMPARE(s.dbName(), QString("sintor"));
        QVERIFY(s.loadError().isEmpty());
    }

    void fileThenEnvironment()
    {
        const QString path = dir.path() + "/settings.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[server]\nhost=db.kantor\nrest_port=3100\nmysql_port=3307\n[database]\npassword=rahasia\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QCOMPARE(s.host(), QString("db.kantor"));
        QCOMPARE(s.restPort(), 3100);
        QCOMPARE(s.mysqlPort(), 3307);
        QCOMPARE(s.dbPassword(), QString("rahasia"));
        QCOMPARE(s.baseAddress(), QString("http://db.kantor"));

        qputenv("PEMBELIAN_HOST", "10.0.0.1");
        qputenv("PEMBELIAN_REST_PORT", "4000");
        qputenv("PEMBELIAN_MYSQL_PORT", "abc"); // unreadable: the file's value stays
        qputenv("PEMBELIAN_DB_PASSWORD", "lain");
        s.load();
        QCOMPARE(s.host(), QString("10.0.0.1"));
        QCOMPARE(s.restPort(), 4000);
        QCOMPARE(s.mysqlPort(), 3307);
        QCOMPARE(s.dbPassword(), QString("lain"));
    }

    // Without PEMBELIAN_SETTINGS the client reads the file the README names,
    // ~/.config/ProgramPembelian/settings.ini, and keeps its preferences beside it.
    void defaultFilesAreWhereTheReadmeSays()
    {
        qunsetenv("PEMBELIAN_SETTINGS");
        const QByteArray home = qgetenv("HOME");
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        const QString oldApp = QCoreApplication::applicationName();
        const QString oldOrg = QCoreApplication::organizationName();
        QTemporaryDir fakeHome;
        qputenv("HOME", fakeHome.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(false);
        // named as the client names itself
        QCoreApplication::setApplicationName(Settings::kApplicationName);
        QCoreApplication::setOrganizationName(Settings::kApplicationName);
        const QString folder = fakeHome.path() + "/.config/ProgramPembelian";
        QDir().mkpath(folder);
        QFile f(folder + "/settings.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[server]\nhost=db.kantor\nrest_port=3100\n[database]\npassword=dari README\n");
        f.close();

        Settings &s = Settings::instance();
        s.load();
        const QString path = s.filePath();
        const QString host = s.host();
        const int port = s.restPort();
        const QString password = s.dbPassword();
        prefs::setFile(QString());
        prefs::setValue("periode", "03/2026");
        const bool prefsThere = QFile::exists(folder + "/prefs.ini");

        prefs::setFile(TestEnv::get().prefsDir.path() + "/prefs.ini");
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(oldApp);
        QCoreApplication::setOrganizationName(oldOrg);
        qputenv("HOME", home);
        if (!xdg.isEmpty())
            qputenv("XDG_CONFIG_HOME", xdg);
        QCOMPARE(path, folder + "/settings.ini");
        QCOMPARE(host, QString("db.kantor"));
        QCOMPARE(port, 3100);
        QCOMPARE(password, QString("dari README"));
        QVERIFY(prefsThere);
    }

    // a hand-written value is read as written: nothing in it is special
    void valuesReadBackExactly_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("password");
        QTest::newRow("comma") << QByteArray("password=se,cr,et") << "se,cr,et";
        QTest::newRow("comma and blank") << QByteArray("password=a, b") << "a, b";
        QTest::newRow("semicolon") << QByteArray("password=ab;cd") << "ab;cd";
        QTest::newRow("hash") << QByteArray("password=#1abc") << "#1abc";
        QTest::newRow("quotes") << QByteArray("password=\"ab\"c") << "\"ab\"c";
        QTest::newRow("backslashes") << QByteArray("password=a\\nb\\t\\\\") << "a\\nb\\t\\\\";
        QTest::newRow("equals") << QByteArray("password=a=b==") << "a=b==";
        QTest::newRow("percent") << QByteArray("password=100%25") << "100%25";
        QTest::newRow("at sign") << QByteArray("password=@Variant(x)") << "@Variant(x)";
        QTest::newRow("non-ASCII") << QByteArray("password=r\xc3\xa9sum\xc3\xa9") << "r\u00e9sum\u00e9";
        QTest::newRow("blanks around") << QByteArray("password =  rahasia  ") << "rahasia";
        QTest::newRow("empty") << QByteArray("password=") << "";
        QTest::newRow("Windows line end") << QByteArray("password=x,y\r") << "x,y";
    }
    void valuesReadBackExactly()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, password);
        const QString path = dir.path() + "/special.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\xef\xbb\xbf; written by hand\n[server]\nhost = 10.1.2.3\n[database]\n" + line + "\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QVERIFY2(s.loadError().isEmpty(), qPrintable(s.loadError()));
        QCOMPARE(s.dbPassword(), password);
        QCOMPARE(s.host(), QString("10.1.2.3"));
    }

    void aLineThatIsNoSettingIsReported()
    {
        const QString path = dir.path() + "/broken.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[server]\nhost 10.1.2.3\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QVERIFY(s.loadError().contains(path));
        QCOMPARE(s.host(), QString("localhost"));
    }

    void unreadableSettingsGiveAClearError()
    {
        const QString path = dir.path() + "/is-a-folder.ini";
        QDir().mkpath(path);
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QVERIFY(!s.loadError().isEmpty());
        QVERIFY(s.loadError().contains(path));
        QVERIFY(!s.host().isEmpty());
    }

    // A value is checked where it is read. One that cannot be used is not
    // replaced by the default: it is named (key, value, file or variable), the
    // login says so under "Pengaturan" and sends nothing; a MySQL job the same.
    void valuesCheckedWhereRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fromEnv");
        QTest::addColumn<bool>("taken");
        const QString longName = QString(10240, 'a');
        const struct
        {
            const char *tag;
            QString key;
            QString value;
            bool taken;
        } rows[] = {
            {"name", "host", "db.kantor", true},
            {"address", "host", "192.168.1.10", true},
            {"ipv6", "host", "[::1]", true},
            {"machine name", "host", "SERVER_01", true},
            {"root's dot", "host", "db.kantor.", true},
            {"ipv6 bare", "host", "::1", false},
            {"with a port", "host", "db:3000", false},
            {"international name", "host", QString::fromUtf8("sérvér.lokal"), true},
            {"blank and bang", "host", "bad host!", false},
            {"url", "host", "http://x/", false},
            {"10 kB name", "host", longName, false},
            {"with a user", "host", "a@b", false},
            {"read as octal", "host", "010.0.0.1", false},
            {"rest word", "rest_port", "abc", false},
            {"rest 0", "rest_port", "0", false},
            {"rest 65536", "rest_port", "65536", false},
            {"rest full-width", "rest_port", QString::fromUtf8("３０００"), false},
            {"rest sign", "rest_port", "+3000", false},
            {"rest blanks around", "rest_port", " 3000 ", true},
            {"rest 65535", "rest_port", "65535", true},
            {"mysql word", "mysql_port", "abc", false},
            {"mysql 0", "mysql_port", "0", false},
            {"mysql 65536", "mysql_port", "65536", false},
            {"mysql full-width", "mysql_port", QString::fromUtf8("３３０６"), false},
            {"mysql blanks around", "mysql_port", " 3307 ", true},
        };
        for (const auto &r : rows)
            for (bool env : {false, true})
                if (!env || !r.value.startsWith(' ')) // the environment keeps no blanks around
                    QTest::addRow("%s%s", r.tag, env ? " (env)" : "") << r.key << r.value << env << r.taken;
    }
    void valuesCheckedWhereRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, fromEnv);
        QFETCH(bool, taken);
        const QString path = dir.path() + "/checked.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[server]\n" + (fromEnv ? QByteArray() : (key + "=" + value).toUtf8()) + "\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        const QByteArray var = key == "host"        ? "PEMBELIAN_HOST"
                               : key == "rest_port" ? "PEMBELIAN_REST_PORT"
                                                    : "PEMBELIAN_MYSQL_PORT";
        if (fromEnv)
            qputenv(var, value.toUtf8());
        Settings &s = Settings::instance();
        s.load();
        QVERIFY(s.loadError().isEmpty());
        const bool rest = key != "mysql_port";
        const QString problem = rest ? s.restProblem() : s.mysqlProblem();
        QCOMPARE(rest ? s.mysqlProblem().isEmpty() : s.restProblem().isEmpty(), key != "host" || taken);
        if (taken) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            if (key == "host")
                QCOMPARE(s.host(), value);
            else
                QCOMPARE(key == "rest_port" ? s.restPort() : s.mysqlPort(), value.trimmed().toInt());
            return;
        }
        QVERIFY(problem.startsWith(key + " \"" + value.left(60)));
        QVERIFY(problem.contains("tidak valid"));
        QVERIFY2(problem.endsWith("(" + (fromEnv ? QString::fromLatin1(var) : path) + ")"),
                 qPrintable(problem));
        QVERIFY(problem.size() < 300);

        FakeServer server;
        const auto loginOnce = [&] {
            auto &rec = TestEnv::get().notifier;
            rec.clear();
            auto *login = ctrl<LoginController>();
            login->usernameLogin.setText("budi");
            login->passwordLogin.setText("rahasia");
            QVERIFY(!await(login->getLogin()));
            QCOMPARE(rec.toasts.size(), 1);
            QCOMPARE(rec.lastToast().title, QString("Pengaturan"));
            QCOMPARE(rec.lastToast().message, problem);
            QCOMPARE(rec.open, 0);
        };
        if (rest) {
            loginOnce();
            // no call goes anywhere, the server's default address included
            s.setRestPort(server.port());
            if (key == "host") {
                try {
                    await(rest::rows("login", {}));
                    QFAIL("a call was made");
                } catch (const RestError &e) {
                    QCOMPARE(failureTitle(e), QString("Pengaturan"));
                }
            }
            QCOMPARE(server.requests().size(), 0);
        } else {
            try {
                await(document::countMonth("po", "2026-12"));
                QFAIL("a job was run");
            } catch (const DbError &e) {
                QCOMPARE(failureTitle(e), QString("Pengaturan"));
                QCOMPARE(e.message(), problem);
            }
        }
    }

    // an international name is a host: its lookup fails as any unknown host's does
    void internationalNameIsLookedUp()
    {
        Settings &s = Settings::instance();
        s.setHost(QString::fromUtf8("sérvér.lokal"));
        s.setRestTimeoutMs(2000);
        try {
            await(rest::rows("login", {}));
            QFAIL("an unknown host answered");
        } catch (const RestError &e) {
            QCOMPARE(failureTitle(e), QString("Error"));
        }
        s.setRestTimeoutMs(30000);
        s.setHost("localhost");
    }

    // the stored period is used only when it is "MM/yyyy" exactly
    void storedPeriode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("used");
        QTest::newRow("period") << "11/2026" << true;
        QTest::newRow("line break after it") << "11/2026\n" << false;
        QTest::newRow("month 13") << "13/2026" << false;
    }
    void storedPeriode()
    {
        QFETCH(QString, stored);
        QFETCH(bool, used);
        prefs::setValue("periode", stored);
        QCOMPARE(prefs::periode(), used ? stored : services::today().toString("MM/yyyy"));
        prefs::remove("periode");
    }
};

PEMBELIAN_TEST_MAIN(TestSettings)
#include "test_settings.moc"
