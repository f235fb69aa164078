#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

Settings &Settings::instance()
{
    static Settings s;
    return s;
}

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
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    m_filePath = qEnvironmentVariableIsSet("PEMBELIAN_SETTINGS")
                     ? qEnvironmentVariable("PEMBELIAN_SETTINGS")
                     : dir + QStringLiteral("/settings.ini");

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
        QSettings ini(m_filePath, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError) {
            m_loadError = QStringLiteral("Berkas pengaturan rusak: ") + m_filePath;
        } else {
            m_host = ini.value("server/host", m_host).toString().trimmed();
            if (m_host.isEmpty())
                m_host = QStringLiteral("localhost");
            if (!isHostName(m_host)) {
                m_loadError = QStringLiteral("Alamat server di berkas pengaturan tidak valid: ") + m_filePath;
                m_host = QStringLiteral("localhost");
            }
            bool ok = false;
            int v = ini.value("server/rest_port", m_restPort).toInt(&ok);
            if (ok && v > 0 && v <= 65535)
                m_restPort = v;
            v = ini.value("server/mysql_port", m_mysqlPort).toInt(&ok);
            if (ok && v > 0 && v <= 65535)
                m_mysqlPort = v;
            m_password = ini.value("database/password", QString()).toString();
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
