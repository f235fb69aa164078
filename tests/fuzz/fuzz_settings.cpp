// The settings reader and the preference store over arbitrary file contents:
// either the reader says the file is unusable, or the address and ports it
// gives are what the REST calls really use; the accounting period is always a
// real "MM/yyyy".
//
// Input: the contents of settings.ini (and, the same bytes, of prefs.ini).
#include "core/prefs.h"
#include "core/rest.h"
#include "core/settings.h"
#include "fuzz.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The input as the file, with a time of its own: QSettings keeps what it read
// of a path until the file's size or time changes.
QString writeFile(const QByteArray &input)
{
    static QTemporaryDir dir;
    static qint64 n = 0;
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fuzz::fail(QStringLiteral("cannot write ") + path);
    f.write(input);
    f.flush();
    f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++n), QFileDevice::FileModificationTime);
    f.close();
    return path;
}

// The input with every "password=" line that gives the password emptied: the
// rest of the file, and so every value a problem may show, is as it was.
QByteArray withoutPassword(const QByteArray &input, const QString &password)
{
    QList<QByteArray> lines = input.split('\n');
    for (QByteArray &line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed() == "password" &&
            QString::fromUtf8(line.mid(eq + 1)).trimmed() == password)
            line = "password=";
    }
    return lines.join('\n');
}

struct Told
{
    QString loadError, restProblem, mysqlProblem;
    bool operator==(const Told &) const = default;
};

Told load(const QString &path)
{
    for (const char *v : {"PEMBELIAN_HOST", "PEMBELIAN_REST_PORT", "PEMBELIAN_MYSQL_PORT",
                          "PEMBELIAN_DB_PASSWORD", "PEMBELIAN_REST_TIMEOUT_MS"})
        qunsetenv(v);
    qputenv("PEMBELIAN_SETTINGS", path.toUtf8());
    Settings &s = Settings::instance();
    // the defaults, as at the start of the program
    s.setHost(QStringLiteral("localhost"));
    s.setRestPort(3000);
    s.setMysqlPort(3306);
    s.setDbPassword(QString());
    s.load();
    return {s.loadError(), s.restProblem(), s.mysqlProblem()};
}

void checkSettings(const QByteArray &input, const QString &path)
{
    Settings &s = Settings::instance();
    const Told told = load(path);
    const QString password = s.dbPassword();
    // What a problem says does not hang on the password: the same file with
    // the password emptied gives the same texts. A password that is also a
    // value the problem names (a refused host or port) shows as that value.
    if (!password.isEmpty()) {
        const Told without = load(writeFile(withoutPassword(input, password)));
        fuzz::check(without == told,
                    QStringLiteral("the password shows in a settings problem: ") +
                        fuzz::show(told.loadError + u'|' + told.restProblem + u'|' + told.mysqlProblem));
        (void)load(writeFile(input));
    }
    if (!s.problem().isEmpty())
        return;
    // the host in its one form: ASCII, and read again it stays as it is
    const QString host = s.host();
    bool ascii = !host.isEmpty();
    for (const QChar c : host)
        ascii = ascii && c.unicode() > 0x20 && c.unicode() < 0x7f;
    fuzz::check(ascii && Settings::usableHost(host) == host,
                QStringLiteral("host read as ") + fuzz::show(host));
    for (const int port : {s.restPort(), s.mysqlPort()})
        fuzz::check(port >= 1 && port <= 65535, QStringLiteral("port read as %1").arg(port));
    // the address the REST calls go to is the host a socket (MySQL's) names
    const QUrl url(rest::endpointUrl(QStringLiteral("login")));
    const QString urlHost = QUrl::fromPercentEncoding(url.host(QUrl::FullyEncoded).toLatin1());
    fuzz::check(url.isValid() && urlHost == s.socketHost() && url.port() == s.restPort() &&
                    url.path() == QLatin1String("/login"),
                QStringLiteral("host ") + fuzz::show(host) +
                    QStringLiteral(" and port %1 make the address ").arg(s.restPort()) + url.toString());
}

void checkPrefs(const QString &path)
{
    prefs::setFile(path);
    for (const char *key : {"host", "port", "user", "password", "db", "periode"})
        (void)prefs::getString(QString::fromLatin1(key));
    static const QRegularExpression period(QStringLiteral("^(0[1-9]|1[0-2])/[0-9]{4}$"));
    const QString p = prefs::periode();
    fuzz::check(p.size() == 7 && period.match(p).hasMatch(),
                QStringLiteral("periode read as ") + fuzz::show(p));
}

} // namespace

void run(const QByteArray &input)
{
    const QString path = writeFile(input);
    checkSettings(input, path);
    checkPrefs(path);
}
