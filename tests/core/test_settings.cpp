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
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

class TestSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // no variable, and a sound file: the defaults again, with no problem left from a row
    void clearEnv()
    {
        for (const char *v :
             {"PEMBELIAN_HOST", "PEMBELIAN_REST_PORT", "PEMBELIAN_MYSQL_PORT", "PEMBELIAN_DB_PASSWORD"})
            qunsetenv(v);
        const QString sound = dir.path() + "/sound.ini";
        if (QFile f(sound); !f.exists() && f.open(QIODevice::WriteOnly))
            f.write("[server]\n");
        qputenv("PEMBELIAN_SETTINGS", sound.toUtf8());
        Settings::instance().load();
    }

    // HOME in a folder of its own, no XDG_CONFIG_HOME, and the client's
    // names: the default files are where they would be for a user
    struct FakeHome
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        const QString oldApp = QCoreApplication::applicationName();
        const QString oldOrg = QCoreApplication::organizationName();
        FakeHome()
        {
            qunsetenv("PEMBELIAN_SETTINGS");
            qputenv("HOME", home.path().toUtf8());
            qunsetenv("XDG_CONFIG_HOME");
            QStandardPaths::setTestModeEnabled(false);
            QCoreApplication::setApplicationName(Settings::kApplicationName);
            QCoreApplication::setOrganizationName(Settings::kApplicationName);
        }
        ~FakeHome()
        {
            prefs::setFile(TestEnv::get().prefsDir.path() + "/prefs.ini");
            QStandardPaths::setTestModeEnabled(true);
            QCoreApplication::setApplicationName(oldApp);
            QCoreApplication::setOrganizationName(oldOrg);
            qputenv("HOME", oldHome);
            if (!oldXdg.isEmpty())
                qputenv("XDG_CONFIG_HOME", oldXdg);
        }
        QString folder() const { return home.path() + "/.config/ProgramPembelian"; }
    };

    // a login that says the problem under "Pengaturan" and gets no further
    static void loginSays(const QString &problem)
    {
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
    }

private slots:
    void cleanup() { clearEnv(); }

    // only the default file is made on a first start, with the defaults and
    // readable by its owner only
    void missingDefaultFileIsCreatedOwnerOnlyWithDefaults()
    {
        FakeHome fake;
        Settings &s = Settings::instance();
        s.load();
        const QString path = fake.folder() + "/settings.ini";
        QCOMPARE(s.filePath(), path);
        QVERIFY(s.loadError().isEmpty());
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
    }

    // A settings or preferences file that others can read, made so by hand
    // or before the client made its files owner-only, is made owner-only as
    // the client opens it; what it holds reads as before.
    void readableByOthersIsMadeOwnerOnly_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("settings") << "settings";
        QTest::newRow("settings through a link") << "link";
        QTest::newRow("preferences") << "prefs";
    }
    void readableByOthersIsMadeOwnerOnly()
    {
        QFETCH(QString, which);
        QTemporaryDir files;
        const QString path = files.path() + "/" + which + ".ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(which == "prefs" ? "[General]\nperiode=03/2026\npassword=rahasia\n"
                                 : "[database]\npassword=rahasia\n");
        f.close();
        const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(path, readable)); // 0644
        QString opened = path;
        if (which == "link") {
            opened = files.path() + "/named.ini";
            QVERIFY(QFile::link(path, opened));
        }
        if (which == "prefs") {
            prefs::setFile(path);
            QCOMPARE(prefs::getString("periode"), QString("03/2026"));
            prefs::setFile(TestEnv::get().prefsDir.path() + "/prefs.ini");
        } else {
            qputenv("PEMBELIAN_SETTINGS", opened.toUtf8());
            Settings::instance().load();
            QVERIFY(Settings::instance().loadError().isEmpty());
            QCOMPARE(Settings::instance().dbPassword(), QString("rahasia"));
        }
        const auto all = readable | QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ExeOwner |
                         QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & all, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // 0600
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
        QString path, host, password;
        int port = 0;
        bool prefsThere = false;
        QString folder;
        {
            FakeHome fake;
            folder = fake.folder();
            QDir().mkpath(folder);
            QFile f(folder + "/settings.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[server]\nhost=db.kantor\nrest_port=3100\n[database]\npassword=dari README\n");
            f.close();
            Settings &s = Settings::instance();
            s.load();
            path = s.filePath();
            host = s.host();
            port = s.restPort();
            password = s.dbPassword();
            prefs::setFile(QString());
            prefs::setValue("periode", "03/2026");
            prefsThere = QFile::exists(folder + "/prefs.ini");
        }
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

    // A settings file that cannot be used is a problem, never the defaults:
    // the login names the file (a bad line with its number and text) under
    // "Pengaturan" and calls nothing, not even its server's address.
    void unusableFileStopsTheLogin_data()
    {
        QTest::addColumn<QByteArray>("contents"); // written to the file when not empty
        QTest::addColumn<QString>("make");        // what stands at the path instead
        QTest::addColumn<QString>("said");        // after the path
        QTest::newRow("bad line") << QByteArray("[server]\nhost=10.1.2.3\n\nhost 10.1.2.3\n") << ""
                                  << ", baris 4: \"host 10.1.2.3\"";
        QTest::newRow("bad line after a password")
            << QByteArray("[database]\npassword=rahasia\n[server\n") << ""
            << ", baris 3: \"[server\"";
        QTest::newRow("folder") << QByteArray() << "folder"
                                << "";
        QTest::newRow("no permission") << QByteArray("[server]\nhost=10.1.2.3\n") << "mode 000"
                                       << "";
        QTest::newRow("binary") << QByteArray("[server]\nhost=10.1.2.3\n\0\x01\x02", 26) << ""
                                << "";
        QTest::newRow("not UTF-8") << QByteArray("[database]\npassword=r\xe9sum\xe9\n") << ""
                                   << "";
        QTest::newRow("looping link") << QByteArray() << "loop"
                                      << "";
        QTest::newRow("dangling link") << QByteArray() << "dangling"
                                       << "";
        QTest::newRow("variable set but empty") << QByteArray() << "empty variable"
                                                << "";
        // a slip in the name: the file named is not made with the defaults
        QTest::newRow("named file not there") << QByteArray() << "missing"
                                              << "";
        QTest::newRow("bad mysql_port") << QByteArray("[server]\nmysql_port=abc\n") << ""
                                        << "";
    }
    void unusableFileStopsTheLogin()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, make);
        QFETCH(QString, said);
        if (make == "mode 000" && geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir files;
        QString path = files.path() + "/settings.ini";
        if (!contents.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        if (make == "folder")
            QVERIFY(QDir().mkpath(path));
        if (make == "mode 000")
            QVERIFY(QFile::setPermissions(path, {}));
        if (make == "loop") {
            QVERIFY(QFile::link(files.path() + "/b.ini", path));
            QVERIFY(QFile::link(path, files.path() + "/b.ini"));
        }
        if (make == "dangling")
            QVERIFY(QFile::link(files.path() + "/gone/target.ini", path));
        if (make == "empty variable")
            path.clear();
        if (make == "missing")
            path = files.path() + "/gone/setting.ini";
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        // were anything sent, it would reach this server
        FakeServer server;
        qputenv("PEMBELIAN_HOST", "127.0.0.1");
        qputenv("PEMBELIAN_REST_PORT", QByteArray::number(server.port()));
        Settings &s = Settings::instance();
        s.load();
        const QString problem = s.problem();
        QVERIFY(!problem.isEmpty());
        if (make == "empty variable")
            QVERIFY2(problem.contains("PEMBELIAN_SETTINGS"), qPrintable(problem));
        else
            QVERIFY2(problem.contains(path + said), qPrintable(problem));
        QVERIFY(!problem.contains("rahasia"));
        if (make == "dangling" || make == "missing") // nothing is written there
            QVERIFY(!QFileInfo::exists(files.path() + "/gone"));
        if (make == "missing")
            QCOMPARE(problem, "Berkas pengaturan tidak ditemukan: " + path);

        const int connections = rest::connectionsOpened();
        loginSays(problem);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(rest::connectionsOpened(), connections);
        if (make == "mode 000")
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A value is checked where it is read. One that cannot be used is not
    // replaced by the default: it is named (key, value, file or variable), the
    // login says so under "Pengaturan" and sends nothing; a MySQL job the same.
    void valuesCheckedWhereRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fromEnv");
        QTest::addColumn<QString>("read"); // the value as taken; empty: refused
        const QString longName = QString(10240, 'a');
        const struct
        {
            const char *tag;
            QString key;
            QString value;
            QString read;
        } rows[] = {
            {"name", "host", "db.kantor", "db.kantor"},
            {"address", "host", "192.168.1.10", "192.168.1.10"},
            {"ipv6", "host", "[::1]", "[::1]"},
            {"ipv6 bare", "host", "::1", "[::1]"},
            {"ipv6 zone as in an address", "host", "[fe80::1%25eth0]", "[fe80::1%25eth0]"},
            {"ipv6 zone as typed", "host", "[fe80::1%eth0]", "[fe80::1%25eth0]"},
            {"ipv6 written long", "host", "[0:0:0:0:0:0:0:1]", "[::1]"},
            {"ipv6 zone that is no name", "host", "[fe80::1%26@th0]", ""},
            {"machine name", "host", "SERVER_01", "server_01"},
            {"root's dot", "host", "db.kantor.", "db.kantor"},
            {"localhost's dot", "host", "localhost.", "localhost"},
            {"blanks around", "host", "  db.kantor\t", "db.kantor"},
            {"with a port", "host", "db:3000", ""},
            {"international name", "host", QString::fromUtf8("Sérvér.lokal"), "xn--srvr-bpac.lokal"},
            {"blank and bang", "host", "bad host!", ""},
            {"url", "host", "http://x/", ""},
            {"10 kB name", "host", longName, ""},
            {"with a user", "host", "a@b", ""},
            {"read as octal", "host", "010.0.0.1", ""},
            {"ipv4 in brackets", "host", "[10.0.0.1]", ""},
            {"rest word", "rest_port", "abc", ""},
            {"rest 0", "rest_port", "0", ""},
            {"rest zeros", "rest_port", "00000", ""},
            {"rest 65536", "rest_port", "65536", ""},
            {"rest full-width", "rest_port", QString::fromUtf8("３０００"), ""},
            {"rest sign", "rest_port", "+3000", ""},
            {"rest blanks around", "rest_port", " 3000 ", "3000"},
            {"rest a leading zero", "rest_port", "03000", "3000"},
            {"rest leading zeros", "rest_port", "003000", "3000"},
            {"rest 65535", "rest_port", "65535", "65535"},
            {"mysql word", "mysql_port", "abc", ""},
            {"mysql 0", "mysql_port", "0", ""},
            {"mysql 65536", "mysql_port", "65536", ""},
            {"mysql full-width", "mysql_port", QString::fromUtf8("３３０６"), ""},
            {"mysql blanks around", "mysql_port", " 3307 ", "3307"},
            {"mysql leading zeros", "mysql_port", "0003307", "3307"},
        };
        for (const auto &r : rows)
            for (bool env : {false, true})
                QTest::addRow("%s%s", r.tag, env ? " (env)" : "") << r.key << r.value << env << r.read;
    }
    void valuesCheckedWhereRead()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, fromEnv);
        QFETCH(QString, read);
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
        QCOMPARE(rest ? s.mysqlProblem().isEmpty() : s.restProblem().isEmpty(),
                 key != "host" || !read.isEmpty());
        if (!read.isEmpty()) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY(s.problem().isEmpty());
            if (key == "host")
                QCOMPARE(s.host(), read);
            else
                QCOMPARE(key == "rest_port" ? s.restPort() : s.mysqlPort(), read.toInt());
            return;
        }
        QVERIFY(problem.startsWith(key + " \"" + value.trimmed().left(60)));
        QVERIFY(problem.contains("tidak valid"));
        QVERIFY2(problem.endsWith("(" + (fromEnv ? QString::fromLatin1(var) : path) + ")"),
                 qPrintable(problem));
        QVERIFY(problem.size() < 300);

        // the login says it, and sends nothing
        FakeServer server;
        loginSays(problem);
        if (QTest::currentTestFailed())
            return;
        if (rest) {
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

    // REST and MySQL reach the host in its one form
    void oneHostForRestAndMysql_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url");   // the REST address's host
        QTest::addColumn<QString>("mysql"); // MySQL's host
        QTest::newRow("localhost's dot") << "localhost."
                                         << "localhost"
                                         << "127.0.0.1";
        QTest::newRow("ipv6 zone") << "[fe80::1%25eth0]"
                                   << "fe80::1%eth0"
                                   << "fe80::1%eth0";
        QTest::newRow("ipv6") << "[::1]"
                              << "::1"
                              << "::1";
        QTest::newRow("international name") << QString::fromUtf8("sérvér.lokal.") << "xn--srvr-bpac.lokal"
                                            << "xn--srvr-bpac.lokal";
        QTest::newRow("capitals") << "DB.Kantor"
                                  << "db.kantor"
                                  << "db.kantor";
    }
    void oneHostForRestAndMysql()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        QFETCH(QString, mysql);
        const QString path = dir.path() + "/host.ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[server]\nhost=" + host.toUtf8() + "\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings::instance().load();
        QVERIFY2(Settings::instance().problem().isEmpty(), qPrintable(Settings::instance().problem()));
        const QUrl address(rest::endpointUrl("login"));
        QVERIFY2(address.isValid(), qPrintable(address.errorString()));
        QCOMPARE(QUrl::fromPercentEncoding(address.host(QUrl::FullyEncoded).toLatin1()), url);
        QCOMPARE(address.port(), 3000);
        QCOMPARE(DbParams::fromSettings().host, mysql);
    }

    // the preference store is created readable by its owner only, and stays so
    void preferencesAreOwnerOnly()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/prefs.ini";
        prefs::setFile(path);
        const auto restore =
            qScopeGuard([] { prefs::setFile(TestEnv::get().prefsDir.path() + "/prefs.ini"); });
        QVERIFY(prefs::setValue("periode", "03/2026"));
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & (ownerOnly | others), ownerOnly);
        QVERIFY(prefs::setValue("host", "db.kantor"));
        prefs::setFile(path);
        QCOMPARE(prefs::getString("periode"), QString("03/2026"));
        QCOMPARE(QFile::permissions(path) & (ownerOnly | others), ownerOnly);
    }

    // an international name is a host: the call goes to its ASCII form (here
    // connected to a server the test runs, so that no name server is asked)
    void internationalNameIsCalledByItsAsciiForm()
    {
        FakeServer server;
        rest::setConnectToForTests(QStringLiteral("127.0.0.1:%1").arg(server.port()));
        const auto restore = qScopeGuard([] { rest::setConnectToForTests({}); });
        Settings::instance().setHost(QString::fromUtf8("sérvér.lokal"));
        await(rest::rows("login", {}));
        QCOMPARE(server.count("login"), 1);
        QByteArray host;
        const FakeServer::Request request = *server.last("login");
        for (const auto &[name, value] : request.headers)
            if (name.compare("host", Qt::CaseInsensitive) == 0)
                host = value;
        QCOMPARE(host, QByteArray("xn--srvr-bpac.lokal:3000"));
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
