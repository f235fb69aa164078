#include "mysql/koneksi_mysql.h"
#include "core/settings.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

DbParams DbParams::fromSettings()
{
    const Settings &s = Settings::instance();
    DbParams p;
    // the host in the one form the REST calls use too; "localhost" would
    // mean the local socket, whatever the port
    p.host = s.host() == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : s.socketHost();
    p.port = s.mysqlPort();
    p.user = s.dbUser();
    p.password = s.dbPassword();
    p.database = s.dbName();
    return p;
}

QString koneksi_mysql::settingsProblem()
{
    return Settings::instance().mysqlProblem();
}

static QString sqlErrorText(const QSqlError &e)
{
    QString t = e.text().trimmed();
    return t.isEmpty() ? QStringLiteral("Kesalahan database tidak dikenal") : t;
}

void koneksi_mysql::runInWorker(const DbParams &params, const std::function<void(QSqlDatabase &)> &body,
                                QString &error)
{
    static QAtomicInteger<quint64> counter;
    const QString name = QStringLiteral("job-%1").arg(counter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(params.host);
        db.setPort(params.port);
        db.setUserName(params.user);
        db.setPassword(params.password);
        db.setDatabaseName(params.database);
        const QString t = QString::number(params.timeoutSeconds);
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%1;"
                                            "MYSQL_OPT_WRITE_TIMEOUT=%1")
                                 .arg(t));
        if (!db.isValid()) {
            error = QStringLiteral("Driver MySQL tidak tersedia");
        } else if (!db.open()) {
            error = sqlErrorText(db.lastError());
        } else {
            try {
                exec(db, QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_general_ci"));
                body(db);
            } catch (const std::exception &e) {
                error = failureText(e);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

// prepares, binds every value and runs one statement; throws DbError
static QSqlQuery run(QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DbError(sqlErrorText(q.lastError()));
    for (const QVariant &v : params)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(sqlErrorText(q.lastError()));
    return q;
}

void koneksi_mysql::exec(QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    run(db, sql, params);
}

qlonglong koneksi_mysql::scalar(QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(db, sql, params);
    return q.next() ? q.value(0).toLongLong() : 0;
}
