#pragma once
#include <QHash>
#include <QString>
#include <initializer_list>
#include <optional>

// Installation settings: where the data server is and the database password.
// One INI file (see README), each value overridable by an environment variable.
// The password is never logged or shown.
class Settings
{
public:
    // the client's application and organisation name
    static constexpr const char *kApplicationName = "ProgramPembelian";

    static Settings &instance();
    // the folder of the settings and the preferences: the user's configuration
    // folder + "/ProgramPembelian" (~/.config/ProgramPembelian), whatever the
    // application's organisation and name
    static QString configFolder();

    QString host() const { return m_host; }           // PEMBELIAN_HOST, default "localhost"
    int restPort() const { return m_restPort; }       // PEMBELIAN_REST_PORT, default 3000
    int mysqlPort() const { return m_mysqlPort; }     // PEMBELIAN_MYSQL_PORT, default 3306
    QString dbPassword() const { return m_password; } // PEMBELIAN_DB_PASSWORD, no default
    QString dbUser() const { return QStringLiteral("root"); }
    QString dbName() const { return m_dbName; }
    int restTimeoutMs() const { return m_restTimeoutMs; } // PEMBELIAN_REST_TIMEOUT_MS, default 30000

    // "http://" + host, no port and no trailing slash
    QString baseAddress() const { return QStringLiteral("http://") + m_host; }
    // the host as a socket names it: an IPv6 address without its brackets,
    // its zone after a bare "%"
    QString socketHost() const;
    QString filePath() const { return m_filePath; }
    // why the settings file cannot be used (named, and for a bad line its
    // number and text), empty when it was fine or absent
    QString loadError() const { return m_loadError; }
    // What stops a call: a file that cannot be used, or a value read that
    // cannot (each named with its key, its value and where it came from);
    // empty when all can. The REST calls need the host and the REST port, the
    // MySQL jobs the host and the MySQL port, the login all of them. A value
    // that cannot be used is kept as the problem, never replaced by a default.
    QString restProblem() const { return joined({m_loadError, m_hostProblem, m_restPortProblem}); }
    QString mysqlProblem() const { return joined({m_loadError, m_hostProblem, m_mysqlPortProblem}); }
    QString problem() const
    {
        return joined({m_loadError, m_hostProblem, m_restPortProblem, m_mysqlPortProblem});
    }

    // Reads the file (the default one created, owner-only, when absent; one
    // that PEMBELIAN_SETTINGS names and that is not there is a problem) and
    // then the environment. A file others can read is made owner-only. A value is the rest of its line after
    // the first "=", without the blanks around it (a variable's too); no character in it is special, so a
    // password reads back exactly as written.
    void load();

    // for tests and tools; a host is taken in its one form
    void setHost(const QString &h)
    {
        m_host = usableHost(h).value_or(h);
        m_hostProblem.clear();
    }
    void setRestPort(int p)
    {
        m_restPort = p;
        m_restPortProblem.clear();
    }
    void setMysqlPort(int p)
    {
        m_mysqlPort = p;
        m_mysqlPortProblem.clear();
    }
    void setDbPassword(const QString &p) { m_password = p; }
    void setDbName(const QString &n) { m_dbName = n; }
    void setRestTimeoutMs(int ms) { m_restTimeoutMs = ms; }

    // A host the client can name, in the one form that every call uses: a
    // host name (international ones too) in its ASCII form, lower case and
    // without the root's dot; an IPv4 address; an IPv6 address in brackets,
    // its zone written "%25" as an address holds it. Nullopt for anything else.
    static std::optional<QString> usableHost(const QString &host);
    // a port: a whole number from 1 to 65535 in ASCII digits, leading zeros
    // and blanks around it aside
    static std::optional<int> readPort(const QString &text);
    // A file of these settings or of the preferences that others may read is
    // made readable by its owner only (a link's file, which it names).
    static void keepOwnerOnly(const QString &path);

private:
    Settings() = default;
    static QString joined(std::initializer_list<QString> problems);
    // the file's "section/key" values, or why the file cannot be used
    QString readFile(QHash<QString, QString> &values) const;
    void takeHost(const QString &value, const QString &source);
    void takePort(const char *key, const QString &value, const QString &source, int &port, QString &problem);
    QString m_host = QStringLiteral("localhost");
    int m_restPort = 3000;
    int m_mysqlPort = 3306;
    QString m_password;
    QString m_dbName = QStringLiteral("sintor");
    int m_restTimeoutMs = 30000;
    QString m_filePath;
    bool m_named = false; // by PEMBELIAN_SETTINGS
    QString m_loadError;
    QString m_hostProblem;
    QString m_restPortProblem;
    QString m_mysqlPortProblem;
};
