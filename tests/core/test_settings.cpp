#include "core/prefs.h"
#include "core/services.h"
#include "core/settings.h"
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
        for (const char *v : {"PEMBELIAN_HOST", "PEMBELIAN_REST_PORT", "PEMBELIAN_MYSQL_PORT",
                              "PEMBELIAN_DB_PASSWORD"})
            qunsetenv(v);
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

    // a host that an address would not name as it stands is refused, and so is a port past 65535
    void fileValues_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("restPort");
        QTest::addColumn<bool>("error");
        QTest::newRow("name") << QByteArray("host=db.kantor") << "db.kantor" << 3000 << false;
        QTest::newRow("address") << QByteArray("host=192.168.1.10") << "192.168.1.10" << 3000 << false;
        QTest::newRow("ipv6") << QByteArray("host=[::1]") << "[::1]" << 3000 << false;
        QTest::newRow("with a path") << QByteArray("host=db/x") << "localhost" << 3000 << true;
        QTest::newRow("with a user") << QByteArray("host=a@b") << "localhost" << 3000 << true;
        QTest::newRow("read as octal") << QByteArray("host=010.0.0.1") << "localhost" << 3000 << true;
        QTest::newRow("with a blank") << QByteArray("host=db kantor") << "localhost" << 3000 << true;
        QTest::newRow("port 65535") << QByteArray("rest_port=65535") << "localhost" << 65535 << false;
        QTest::newRow("port 65536") << QByteArray("rest_port=65536") << "localhost" << 3000 << false;
    }
    void fileValues()
    {
        QFETCH(QByteArray, server);
        QFETCH(QString, host);
        QFETCH(int, restPort);
        QFETCH(bool, error);
        // a file per row: QSettings keeps what it read of a path while its size and time stay
        const QString path = dir.path() + "/" + QTest::currentDataTag() + ".ini";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[server]\n" + server + "\n");
        f.close();
        qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
        Settings &s = Settings::instance();
        s.setHost("localhost");
        s.setRestPort(3000);
        s.load();
        QCOMPARE(s.host(), host);
        QCOMPARE(s.restPort(), restPort);
        QCOMPARE(!s.loadError().isEmpty(), error);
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
