#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUrl>

Settings &Settings::instance()
{
    static Settings s;
    return s;
}

QString Settings::configFolder()
{
    // not the application config location, which nests organisation and name
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QString::fromLatin1(kApplicationName);
}

namespace {
// "section/key" to value. QSettings would read "a,b" as a list, drop quotes and
// turn backslashes into escapes; a hand-written password must stay as typed.
// Returns false at a line that is neither a section, a key=value nor a comment.
bool readIni(const QByteArray &bytes, QHash<QString, QString> &out)
{
    QString section;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) // an editor's byte-order mark
        text.remove(0, 1);
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            section = t.mid(1, t.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0 || line.left(eq).trimmed().isEmpty())
            return false;
        const QString key = line.left(eq).trimmed();
        out.insert(section.isEmpty() ? key : section + u'/' + key, line.mid(eq + 1).trimmed());
    }
    return true;
}
} // namespace

static bool envInt(const char *name, int &out)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    if (ok && v > 0)
        out = v;
    return ok;
}

// A text that an address names as its host unchanged: "a/b" or "a@b" would send
// the calls to another server, "010.0.0.1" to 8.0.0.1.
static bool isHostName(const QString &host)
{
    const QUrl url(QStringLiteral("http://") + host + QStringLiteral(":1/"));
    QString bare = host.toLower();
    if (bare.startsWith(u'[') && bare.endsWith(u']'))
        bare = bare.mid(1, bare.size() - 2);
    return url.isValid() && url.host() == bare && url.port() == 1 && url.path() == QLatin1String("/");
}

void Settings::load()
{
    m_loadError.clear();
    // each load starts again from the defaults
    m_host = QStringLiteral("localhost");
    m_restPort = 3000;
    m_mysqlPort = 3306;
    m_password.clear();
    m_filePath = qEnvironmentVariableIsSet("PEMBELIAN_SETTINGS")
                     ? qEnvironmentVariable("PEMBELIAN_SETTINGS")
                     : configFolder() + QStringLiteral("/settings.ini");

    QFileInfo fi(m_filePath);
    if (!fi.exists()) {
        QDir().mkpath(fi.absolutePath());
        QFile f(m_filePath);
        if (f.open(QIODevice::WriteOnly)) {
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write("[server]\nhost=localhost\nrest_port=3000\nmysql_port=3306\n"
                    "[database]\npassword=\n");
            f.close();
        }
    }
    fi.refresh();
    if (fi.exists() && (!fi.isFile() || !fi.isReadable())) {
        m_loadError = QStringLiteral("Berkas pengaturan tidak dapat dibaca: ") + m_filePath;
    } else if (QFileInfo::exists(m_filePath)) {
        QFile f(m_filePath);
        QHash<QString, QString> ini;
        if (!f.open(QIODevice::ReadOnly)) {
            m_loadError = QStringLiteral("Berkas pengaturan tidak dapat dibaca: ") + m_filePath;
        } else if (!readIni(f.readAll(), ini)) {
            m_loadError = QStringLiteral("Berkas pengaturan rusak: ") + m_filePath;
        } else {
            m_host = ini.value(QStringLiteral("server/host"), m_host);
            if (m_host.isEmpty())
                m_host = QStringLiteral("localhost");
            if (!isHostName(m_host)) {
                m_loadError = QStringLiteral("Alamat server di berkas pengaturan tidak valid: ") + m_filePath;
                m_host = QStringLiteral("localhost");
            }
            bool ok = false;
            int v = ini.value(QStringLiteral("server/rest_port")).toInt(&ok);
            if (ok && v > 0 && v <= 65535)
                m_restPort = v;
            v = ini.value(QStringLiteral("server/mysql_port")).toInt(&ok);
            if (ok && v > 0 && v <= 65535)
                m_mysqlPort = v;
            m_password = ini.value(QStringLiteral("database/password"));
        }
    }

    if (qEnvironmentVariableIsSet("PEMBELIAN_HOST") && !qEnvironmentVariable("PEMBELIAN_HOST").isEmpty())
        m_host = qEnvironmentVariable("PEMBELIAN_HOST");
    envInt("PEMBELIAN_REST_PORT", m_restPort);
    envInt("PEMBELIAN_MYSQL_PORT", m_mysqlPort);
    envInt("PEMBELIAN_REST_TIMEOUT_MS", m_restTimeoutMs);
    if (qEnvironmentVariableIsSet("PEMBELIAN_DB_PASSWORD"))
        m_password = qEnvironmentVariable("PEMBELIAN_DB_PASSWORD");
}
