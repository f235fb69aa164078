#include "core/services.h"

#include <QDebug>
#include <QStandardPaths>

namespace {

class ConsoleNotifier : public Notifier
{
public:
    void toast(const QString &title, const QString &message, bool success) override
    {
        qInfo().noquote() << (success ? "[ok]" : "[!]") << title << message;
    }
    void showLoading() override {}
    void closeAllLoading() override {}
};

class StandardDocuments : public DocumentsFolder
{
public:
    QString path() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
};

class NoOpener : public FileOpener
{
public:
    bool open(const QString &filePath) override
    {
        qInfo().noquote() << "file written:" << filePath;
        return true;
    }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

ConsoleNotifier g_consoleNotifier;
StandardDocuments g_standardDocuments;
NoOpener g_noOpener;
SystemClock g_systemClock;

Notifier *g_notifier = &g_consoleNotifier;
DocumentsFolder *g_documents = &g_standardDocuments;
FileOpener *g_opener = &g_noOpener;
Clock *g_clock = &g_systemClock;

} // namespace

namespace services {
Notifier &notifier()
{
    return *g_notifier;
}
DocumentsFolder &documentsFolder()
{
    return *g_documents;
}
FileOpener &fileOpener()
{
    return *g_opener;
}
Clock &clock()
{
    return *g_clock;
}
void setNotifier(Notifier *n)
{
    g_notifier = n ? n : &g_consoleNotifier;
}
void setDocumentsFolder(DocumentsFolder *d)
{
    g_documents = d ? d : &g_standardDocuments;
}
void setFileOpener(FileOpener *f)
{
    g_opener = f ? f : &g_noOpener;
}
void setClock(Clock *c)
{
    g_clock = c ? c : &g_systemClock;
}
} // namespace services
