#include "mysql/koneksi_mysql.h"
#include "core/settings.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>

DbParams DbParams::fromSettings()
{
    const Settings &s = Settings::instance();
    DbParams p;
    // the host in the one form the REST calls use too; "localhost" would
    // mean the local socket, whatever the port
    p.host = s.host() == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : s.socketHost();
    p.shownHost = s.host();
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

namespace {
// the client library's own error codes (errmsg.h)
constexpr int kConnectionError = 2002;
constexpr int kConnHostError = 2003;
constexpr int kUnknownHost = 2005;
constexpr int kServerGone = 2006;
constexpr int kServerLost = 2013;
// codes below are the server's own answers: a refusal
constexpr int kFirstClientError = 2000;

// the driver's words: the server's or the client library's message, else the driver's own
QString driverWords(const QString &databaseText, const QString &driverText)
{
    const QString t = databaseText.trimmed();
    return t.isEmpty() ? driverText.trimmed() : t;
}

QString bracketed(const QString &words)
{
    return words.isEmpty() ? QString() : QStringLiteral(" [") + words + u']';
}

// the system's error number the client library put in its text: "… (111)",
// "…, system error: 110"; -1 when none
int systemError(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(?:\\((-?\\d+)\\)|system error: (\\d+))\\s*$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    return (m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2)).toInt();
}

// A plain TCP connection to the address, to learn what the client library
// lost (it reports an attempt still under way, 115, for a refused one).
koneksi_mysql::Unreachable probeAddress(const DbParams &params, int timeoutMs)
{
    using U = koneksi_mysql::Unreachable;
    QTcpSocket socket;
    socket.connectToHost(params.host, quint16(params.port));
    if (socket.waitForConnected(timeoutMs)) {
        socket.abort();
        return U::Unknown; // it takes connections now
    }
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return U::Refused;
    case QAbstractSocket::HostNotFoundError:
        return U::NameNotFound;
    case QAbstractSocket::NetworkError:
        return U::Network;
    case QAbstractSocket::SocketTimeoutError:
        return U::TimedOut;
    default:
        return U::Unknown;
    }
}
} // namespace

QString koneksi_mysql::openFailure(const DbParams &params, const QString &code, const QString &driverText,
                                   qint64 elapsedMs, const std::function<Unreachable()> &probe)
{
    const QString where = QStringLiteral("%1:%2").arg(params.shownHost).arg(params.port);
    const int number = code.toInt();
    if (number > 0 && number < kFirstClientError)
        return QStringLiteral("Database menolak koneksi (%1)").arg(where) + bracketed(driverText);
    Unreachable why = Unreachable::Unknown;
    const int err = systemError(driverText);
    const bool outOfTime = elapsedMs >= qint64(params.timeoutSeconds) * 1000 - 100;
    if (number == kUnknownHost)
        why = Unreachable::NameNotFound;
    else if (err == ETIMEDOUT || outOfTime)
        why = Unreachable::TimedOut;
    else if (number == kConnectionError || number == kConnHostError) {
        if (err == ECONNREFUSED)
            why = Unreachable::Refused;
        else if (err == EHOSTUNREACH || err == ENETUNREACH)
            why = Unreachable::Network;
        else if (probe)
            why = probe();
    }
    QString text = QStringLiteral("Database %1 tidak dapat dihubungi").arg(where);
    switch (why) {
    case Unreachable::Refused:
        return text + QStringLiteral(": koneksi ditolak");
    case Unreachable::NameNotFound:
        return text + QStringLiteral(": nama server tidak ditemukan");
    case Unreachable::Network:
        return text + QStringLiteral(": jaringan tidak terjangkau") + bracketed(driverText);
    case Unreachable::TimedOut:
        return text + QStringLiteral(": waktu habis") + bracketed(driverText);
    case Unreachable::Unknown:
        break;
    }
    if (number == kServerLost || number == kServerGone)
        text += QStringLiteral(": sambungan terputus");
    return text + bracketed(driverText);
}

DbError koneksi_mysql::statementFailure(const QSqlError &error)
{
    const QString words = driverWords(error.databaseText(), error.driverText());
    const int number = error.nativeErrorCode().toInt();
    if (number == kServerLost || number == kServerGone)
        return DbError(QStringLiteral("Sambungan ke database terputus") + bracketed(words));
    return DbError(QStringLiteral("Database menolak perintah") + bracketed(words));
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
        QElapsedTimer took;
        took.start();
        if (!db.isValid()) {
            error = QStringLiteral("Driver MySQL tidak tersedia");
        } else if (!db.open()) {
            const QSqlError e = db.lastError();
            const qint64 elapsed = took.elapsed();
            // what is left of the job's time, a few seconds at most
            const int probeMs =
                int(std::clamp<qint64>(qint64(params.timeoutSeconds) * 1000 - elapsed, 1, 3000));
            const auto probe = [&params, probeMs] { return probeAddress(params, probeMs); };
            error = openFailure(params, e.nativeErrorCode(), driverWords(e.databaseText(), e.driverText()),
                                elapsed, probe);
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
        throw koneksi_mysql::statementFailure(q.lastError());
    for (const QVariant &v : params)
        q.addBindValue(v);
    if (!q.exec())
        throw koneksi_mysql::statementFailure(q.lastError());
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
