#pragma once
#include "core/services.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// Records toasts and overlay calls instead of showing them.
class RecordingNotifier : public Notifier
{
public:
    struct Toast
    {
        QString title;
        QString message;
        bool success;
    };
    QList<Toast> toasts;
    int shows = 0;
    int closes = 0;
    int open = 0; // overlays currently shown

    void toast(const QString &title, const QString &message, bool success) override
    {
        toasts.append({title, message, success});
    }
    void showLoading() override
    {
        ++shows;
        ++open;
    }
    void closeAllLoading() override
    {
        ++closes;
        open = 0;
    }
    Toast lastToast() const { return toasts.isEmpty() ? Toast{} : toasts.last(); }
    bool has(const QString &title, const QString &message) const
    {
        for (const Toast &t : toasts)
            if (t.title == title && t.message == message)
                return true;
        return false;
    }
    void clear()
    {
        toasts.clear();
        shows = closes = open = 0;
    }
};

class TempDocuments : public DocumentsFolder
{
public:
    QTemporaryDir dir;
    bool unavailable = false;
    QString path() const override { return unavailable ? QString() : dir.path(); }
};

class RecordingOpener : public FileOpener
{
public:
    QStringList opened;
    bool fails = false; // as on a machine without an application for the file
    bool open(const QString &filePath) override
    {
        opened << filePath;
        return !fails;
    }
};

class FixedClock : public Clock
{
public:
    QDateTime fixed;
    QDateTime now() const override { return fixed; }
};
