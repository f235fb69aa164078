#pragma once
#include <QString>
#include <QVariant>

// The key-value preference store ("host", "port", "user", "password", "db", "periode").
namespace prefs {
bool contains(const QString &key);
QString getString(const QString &key, const QString &fallback = QString());
void setValue(const QString &key, const QVariant &value);
void remove(const QString &key);
// For tests: store in this file instead of the user's.
void setFile(const QString &path);

// The accounting period: the stored "periode" when it is a valid "MM/yyyy",
// else the current month as "MM/yyyy".
QString periode();
bool isValidPeriode(const QString &text);
}
