#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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
// the value as a message shows it: a long one is cut
QString shown(const QString &value)
{
    constexpr qsizetype kShown = 60;
    return u'"' + (value.size() > kShown ? value.left(kShown) + QChar(0x2026) : value) + u'"';
}

// "section/key" to value. QSettings would read "a,b" as a list, drop quotes and
// turn backslashes into escapes; a hand-written password must stay as typed.
// Returns the number of a line that is neither a section, a key=value nor a
// comment (from 1), with its text; 0 when every line is one.
qsizetype readIni(const QString &contents, QHash<QString, QString> &out, QString &badLine)
{
    QString section;
    QString text = contents;
    if (text.startsWith(QChar(0xFEFF))) // an editor's byte-order mark
        text.remove(0, 1);
    qsizetype number = 0;
    for (QString line : text.split(u'\n')) {
        ++number;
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
        if (eq <= 0 || line.left(eq).trimmed().isEmpty()) {
            badLine = t;
            return number;
        }
        const QString key = line.left(eq).trimmed();
        out.insert(section.isEmpty() ? key : section + u'/' + key, line.mid(eq + 1).trimmed());
    }
    return 0;
}

// why a path that is there cannot be read as the settings file, empty when it can
QString unreadable(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link
    {
    };
    if (::lstat(native.constData(), &link) != 0)
        return errno == EACCES ? QStringLiteral("tidak ada izin")
                               : QString::fromLocal8Bit(std::strerror(errno));
    struct stat st
    {
    };
    if (::stat(native.constData(), &st) != 0) {
        if (errno == ELOOP)
            return QStringLiteral("tautan berputar");
        if (errno == ENOENT)
            return QStringLiteral("tautan tanpa tujuan");
        return errno == EACCES ? QStringLiteral("tidak ada izin")
                               : QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("sebuah folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("bukan berkas biasa");
    if (::access(native.constData(), R_OK) != 0)
        return QStringLiteral("tidak ada izin");
    return {};
}
} // namespace

void Settings::keepOwnerOnly(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) == 0)
        return;
    // it may hold the database's password
    if (::chmod(native.constData(), st.st_mode & 0700) != 0)
        qWarning().noquote() << "cannot make" << path
                             << "readable by its owner only:" << std::strerror(errno);
}

std::optional<QString> Settings::usableHost(const QString &host)
{
    const bool bracketed = host.startsWith(u'[') && host.endsWith(u']');
    if (bracketed || host.contains(u':')) {
        // an address's zone is written "%25" in an address, "%" as typed bare
        QString inner = bracketed ? host.mid(1, host.size() - 2) : host;
        if (const qsizetype zone = inner.indexOf(u'%');
            zone >= 0 && inner.mid(zone, 3) == QLatin1String("%25"))
            inner.remove(zone + 1, 2);
        QHostAddress v6;
        if (!v6.setAddress(inner) || v6.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        // a zone an address can hold: an interface's name or number
        for (const QChar c : v6.scopeId())
            if (c.unicode() >= 0x80 ||
                (!c.isLetterOrNumber() && c != u'-' && c != u'.' && c != u'_' && c != u'~'))
                return std::nullopt;
        QString text = v6.toString();
        if (const qsizetype zone = text.indexOf(u'%'); zone >= 0)
            text.insert(zone + 1, QLatin1String("25"));
        return u'[' + text + u']';
    }
    QHostAddress v4;
    if (v4.setAddress(host) && v4.protocol() == QAbstractSocket::IPv4Protocol) {
        if (v4.toString() != host) // "010.0.0.1" reads as 8.0.0.1 in an address
            return std::nullopt;
        return host;
    }
    // a name: its ASCII form (an international name's "xn--" form) is made of
    // labels of letters, digits, inner hyphens and the underscores that office
    // networks' machine names carry; the root's dot at its end names the same
    QByteArray ace = QUrl::toAce(host).toLower();
    if (ace.endsWith('.'))
        ace.chop(1);
    if (ace.isEmpty() || ace.size() > 253)
        return std::nullopt;
    const QList<QByteArray> labels = ace.split('.');
    for (const QByteArray &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-'))
            return std::nullopt;
        for (const char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                return std::nullopt;
    }
    // all digits at the end is an address, and not one that reads
    bool digits = true;
    for (const char c : labels.last())
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits)
        return std::nullopt;
    return QString::fromLatin1(ace);
}

QString Settings::socketHost() const
{
    if (!m_host.startsWith(u'['))
        return m_host;
    QString inner = m_host.mid(1, m_host.size() - 2);
    if (const qsizetype zone = inner.indexOf(QLatin1String("%25")); zone >= 0)
        inner.remove(zone + 1, 2);
    return inner;
}

std::optional<int> Settings::readPort(const QString &text)
{
    QStringView t = QStringView(text).trimmed();
    for (const QChar c : t)
        if (c < u'0' || c > u'9') // full-width and other digits are no port
            return std::nullopt;
    while (t.size() > 1 && t.front() == u'0')
        t = t.mid(1);
    if (t.isEmpty() || t.size() > 5)
        return std::nullopt;
    int v = 0;
    for (const QChar c : t)
        v = v * 10 + (c.unicode() - u'0');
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

void Settings::takeHost(const QString &value, const QString &source)
{
    const std::optional<QString> host = usableHost(value);
    m_host = host.value_or(value);
    if (host)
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
    // set but empty names no file: a problem, not the default file
    m_named = qEnvironmentVariableIsSet("PEMBELIAN_SETTINGS");
    m_filePath = m_named ? qEnvironmentVariable("PEMBELIAN_SETTINGS")
                         : configFolder() + QStringLiteral("/settings.ini");
    QHash<QString, QString> ini;
    m_loadError = readFile(ini);
    // a key left out or blank takes its default
    for (const Source &src : sources)
        if (const QString v = ini.value(QLatin1String(src.fileKey)); !v.isEmpty())
            src.take(v, m_filePath);
    m_password = ini.value(QStringLiteral("database/password"));

    // the environment overrides the file
    for (const Source &src : sources)
        if (const QString v = qEnvironmentVariable(src.envName).trimmed(); !v.isEmpty())
            src.take(v, QString::fromLatin1(src.envName));
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("PEMBELIAN_REST_TIMEOUT_MS", &ok);
    if (ok && timeout > 0)
        m_restTimeoutMs = timeout;
    if (qEnvironmentVariableIsSet("PEMBELIAN_DB_PASSWORD"))
        m_password = qEnvironmentVariable("PEMBELIAN_DB_PASSWORD");
}

QString Settings::readFile(QHash<QString, QString> &values) const
{
    if (m_filePath.isEmpty())
        return QStringLiteral("PEMBELIAN_SETTINGS kosong: tidak ada berkas pengaturan yang dinamai");
    const QString cannotRead = QStringLiteral("Berkas pengaturan tidak dapat dibaca (%1): ") + m_filePath;
    struct stat link
    {
    };
    if (::lstat(QFile::encodeName(m_filePath).constData(), &link) != 0 && errno == ENOENT) {
        // a file named that is not there is a slip, never made with the defaults
        if (m_named)
            return QStringLiteral("Berkas pengaturan tidak ditemukan: ") + m_filePath;
        // the default one, absent: written with the defaults, readable by its owner only
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        QFile f(m_filePath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return {}; // a folder that takes no file: the defaults, as with no file
        f.write("[server]\nhost=localhost\nrest_port=3000\nmysql_port=3306\n"
                "[database]\npassword=\n");
        f.close();
    }
    if (const QString why = unreadable(m_filePath); !why.isEmpty())
        return cannotRead.arg(why);
    keepOwnerOnly(m_filePath);
    QFile f(m_filePath);
    if (!f.open(QIODevice::ReadOnly))
        return cannotRead.arg(f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return cannotRead.arg(f.errorString());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return cannotRead.arg(QStringLiteral("bukan teks"));
    QString badLine;
    if (const qsizetype number = readIni(text, values, badLine); number > 0) {
        values.clear();
        return QStringLiteral("Berkas pengaturan rusak: ") + m_filePath +
               QStringLiteral(", baris %1: ").arg(number) + shown(badLine);
    }
    return {};
}
