#include "core/prefs.h"
#include "core/services.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <memory>

namespace {
QString g_file;
std::unique_ptr<QSettings> g_store;

QSettings &store()
{
    if (!g_store) {
        QString f = g_file;
        if (f.isEmpty())
            f = Settings::configFolder() + QStringLiteral("/prefs.ini");
        QDir().mkpath(QFileInfo(f).absolutePath());
        // created readable by its owner only (a rewrite keeps the file's mode),
        // and made so when others can read it
        if (QFile file(f); !file.exists())
            (void)file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            Settings::keepOwnerOnly(f);
        g_store = std::make_unique<QSettings>(f, QSettings::IniFormat);
    }
    return *g_store;
}
} // namespace

namespace prefs {
bool contains(const QString &key)
{
    return store().contains(key);
}
QString getString(const QString &key, const QString &fallback)
{
    return store().value(key, fallback).toString();
}
bool setValue(const QString &key, const QVariant &value)
{
    QSettings &s = store();
    s.setValue(key, value);
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    // a value that is not in the file would be gone at the next start: drop
    // it now, so that this run does not go on as if it were kept
    g_store.reset();
    return false;
}

QString filePath()
{
    return store().fileName();
}
void remove(const QString &key)
{
    store().remove(key);
    store().sync();
}
void setFile(const QString &path)
{
    g_store.reset();
    g_file = path;
}

bool isValidPeriode(const QString &text)
{
    // anchored whole: "$" would let a line break after the year through
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("(0[1-9]|1[0-2])/\\d{4}")));
    return re.match(text).hasMatch();
}

QString periode()
{
    const QString p = getString(QStringLiteral("periode"));
    if (isValidPeriode(p))
        return p;
    return services::today().toString(QStringLiteral("MM/yyyy"));
}
} // namespace prefs
