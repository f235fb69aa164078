#pragma once
#include <QString>
#include <QVariant>

// The key-value preference store: the accounting period ("periode"). The
// connection is the settings file's alone.
namespace prefs {
bool contains(const QString &key);
QString getString(const QString &key, const QString &fallback = QString());
// true once the value is in the preference file; false when the file cannot
// be written (the value is then not kept)
bool setValue(const QString &key, const QVariant &value);
// where the preferences are kept
QString filePath();
void remove(const QString &key);
// For tests: store in this file instead of the user's.
void setFile(const QString &path);

// The accounting period: the stored "periode" when it is a valid "MM/yyyy",
// else the current month as "MM/yyyy".
QString periode();
bool isValidPeriode(const QString &text);
} // namespace prefs
