#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QStandardPaths>
#include <QUrl>
#include <cctype>
#include <functional>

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

bool Settings::isUsableHost(const QString &host)
{
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        QHostAddress v6;
        return v6.setAddress(host.mid(1, host.size() - 2)) && v6.protocol() == QAbstractSocket::IPv6Protocol;
    }
    QHostAddress v4;
    if (v4.setAddress(host) && v4.protocol() == QAbstractSocket::IPv4Protocol)
        return v4.toString() == host; // "010.0.0.1" reads as 8.0.0.1 in an address
    // a name: its ASCII form (an international name's "xn--" form) is made of
    // labels of letters, digits, inner hyphens and the underscores that office
    // networks' machine names carry; it may end in the root's dot
    QByteArray ace = QUrl::toAce(host);
    if (ace.endsWith('.'))
        ace.chop(1);
    if (ace.isEmpty() || ace.size() > 253)
        return false;
    const QList<QByteArray> labels = ace.split('.');
    for (const QByteArray &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-'))
            return false;
        for (const char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                return false;
    }
    // all digits at the end is an address, and not one that reads
    bool digits = true;
    for (const char c : labels.last())
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    return !digits;
}

std::optional<int> Settings::readPort(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    int v = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') // full-width and other digits are no port
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v < 1 || v > 65535)
        return std::nullopt;
    return v;
}

QString Settings::joined(std::initializer_list<QString> problems)
{
    QStringList out;
    for (const QString &p : problems)
        if (!p.isEmpty())
            out << p;
    return out.join(QStringLiteral("; "));
}

namespace {
// the value as a message shows it: a long one is cut
QString shown(const QString &value)
{
    constexpr qsizetype kShown = 60;
    return u'"' + (value.size() > kShown ? value.left(kShown) + QChar(0x2026) : value) + u'"';
}
} // namespace

void Settings::takeHost(const QString &value, const QString &source)
{
    m_host = value;
    if (isUsableHost(value))
        m_hostProblem.clear();
    else
        m_hostProblem =
            QStringLiteral("host ") + shown(value) + QStringLiteral(" tidak valid (") + source + u')';
}

void Settings::takePort(const char *key, const QString &value, const QString &source, int &port,
                        QString &problem)
{
    if (const std::optional<int> p = readPort(value)) {
        port = *p;
        problem.clear();
    } else {
        problem =
            QString::fromLatin1(key) + u' ' + shown(value) + QStringLiteral(" tidak valid (") + source + u')';
    }
}

void Settings::load()
{
    m_loadError.clear();
    // each load starts again from the defaults
    m_host = QStringLiteral("localhost");
    m_restPort = 3000;
    m_mysqlPort = 3306;
    m_hostProblem.clear();
    m_restPortProblem.clear();
    m_mysqlPortProblem.clear();
    m_password.clear();
    // each checked value: its key in the file, its variable, how it is taken
    struct Source
    {
        const char *fileKey;
        const char *envName;
        std::function<void(const QString &value, const QString &from)> take;
    };
    const Source sources[] = {
        {"server/host", "PEMBELIAN_HOST",
         [this](const QString &v, const QString &from) { takeHost(v, from); }},
        {"server/rest_port", "PEMBELIAN_REST_PORT",
         [this](const QString &v, const QString &from) {
             takePort("rest_port", v, from, m_restPort, m_restPortProblem);
         }},
        {"server/mysql_port", "PEMBELIAN_MYSQL_PORT",
         [this](const QString &v, const QString &from) {
             takePort("mysql_port", v, from, m_mysqlPort, m_mysqlPortProblem);
         }},
    };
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
            // a key left out or blank takes its default
            for (const Source &src : sources)
                if (const QString v = ini.value(QLatin1String(src.fileKey)); !v.isEmpty())
                    src.take(v, m_filePath);
            m_password = ini.value(QStringLiteral("database/password"));
        }
    }

    // the environment overrides the file
    for (const Source &src : sources)
        if (const QString v = qEnvironmentVariable(src.envName); !v.isEmpty())
            src.take(v, QString::fromLatin1(src.envName));
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("PEMBELIAN_REST_TIMEOUT_MS", &ok);
    if (ok && timeout > 0)
        m_restTimeoutMs = timeout;
    if (qEnvironmentVariableIsSet("PEMBELIAN_DB_PASSWORD"))
        m_password = qEnvironmentVariable("PEMBELIAN_DB_PASSWORD");
}
