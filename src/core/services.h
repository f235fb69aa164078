#pragma once
#include <QDateTime>
#include <QString>

// The seams through which controllers and writers reach the user and the platform.
// The views install the real ones; tests install recorders.

class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void toast(const QString &title, const QString &message, bool success) = 0;
    virtual void showLoading() = 0;
    virtual void closeAllLoading() = 0;
};

class DocumentsFolder
{
public:
    virtual ~DocumentsFolder() = default;
    // empty when the platform has none
    virtual QString path() const = 0;
};

class FileOpener
{
public:
    virtual ~FileOpener() = default;
    virtual bool open(const QString &filePath) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

namespace services {
Notifier &notifier();
DocumentsFolder &documentsFolder();
FileOpener &fileOpener();
Clock &clock();
inline QDateTime now()
{
    return clock().now();
}
inline QDate today()
{
    return clock().now().date();
}

// Install a replacement (not owned); nullptr restores the default.
void setNotifier(Notifier *n);
void setDocumentsFolder(DocumentsFolder *d);
void setFileOpener(FileOpener *f);
void setClock(Clock *c);
} // namespace services

// Shows the loading overlay and closes it on every path out of the scope.
class LoadingGuard
{
public:
    LoadingGuard() { services::notifier().showLoading(); }
    ~LoadingGuard() { services::notifier().closeAllLoading(); }
    LoadingGuard(const LoadingGuard &) = delete;
    LoadingGuard &operator=(const LoadingGuard &) = delete;
};
