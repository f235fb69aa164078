#include "core/settings.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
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
};

PEMBELIAN_TEST_MAIN(TestSettings)
#include "test_settings.moc"
