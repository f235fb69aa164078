#include "support/mariadb.h"
#include "core/settings.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
QString readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}
QString dir()
{
    return qEnvironmentVariable("PEMBELIAN_TEST_MARIADB_DIR");
}
} // namespace

namespace testdb {
bool available(QString *why)
{
    if (dir().isEmpty() || readFile(dir() + "/port").isEmpty()) {
        if (why)
            *why = QStringLiteral("the private MariaDB is not running (run the tests through ctest)");
        return false;
    }
    return true;
}

void useForClient()
{
    Settings::instance().setHost(QStringLiteral("127.0.0.1"));
    Settings::instance().setMysqlPort(readFile(dir() + "/port").toInt());
    Settings::instance().setDbPassword(readFile(dir() + "/password"));
    Settings::instance().setDbName(QStringLiteral("sintor"));
}

QSqlDatabase open(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase("QMYSQL", name);
    db.setHostName("127.0.0.1");
    db.setPort(readFile(dir() + "/port").toInt());
    db.setUserName("root");
    db.setPassword(readFile(dir() + "/password"));
    db.setDatabaseName("sintor");
    if (!db.isOpen() && !db.open())
        qWarning() << "test database:" << db.lastError().text();
    return db;
}

void exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        qWarning() << "test sql failed:" << sql << q.lastError().text();
}

QStringList tables(QSqlDatabase &db)
{
    QStringList out;
    QSqlQuery q(db);
    q.exec("SELECT table_name FROM information_schema.tables WHERE table_schema = 'sintor' "
           "ORDER BY create_time, table_name");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void dropAllTables(QSqlDatabase &db)
{
    for (const QString &t : tables(db))
        exec(db, "DROP TABLE IF EXISTS `" + t + "`");
}

void recreateDatedTables(QSqlDatabase &db, const QStringList &tables)
{
    for (const QString &t : tables) {
        exec(db, "DROP TABLE IF EXISTS `" + t + "`");
        exec(db, "CREATE TABLE `" + t +
                     "` (NO_BUKTI VARCHAR(40) NOT NULL, TGL DATE, FLAG VARCHAR(4), PRIMARY KEY (NO_BUKTI))");
    }
}

QString addDatedRows(QSqlDatabase &db, const QString &table, const QString &month, int n, const QString &flag)
{
    for (int i = 1; i <= n; ++i) {
        QSqlQuery q(db);
        q.prepare("INSERT INTO `" + table + "` (NO_BUKTI, TGL, FLAG) VALUES (?, ?, ?)");
        q.addBindValue(QString("%1-%2%3-%4").arg(table, flag, month).arg(i));
        q.addBindValue(QString("%1-%2").arg(month).arg(1 + i % 28, 2, 10, QChar('0')));
        q.addBindValue(flag.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(flag));
        if (!q.exec())
            return q.lastError().text();
    }
    return QString();
}
} // namespace testdb
