#include "output/output_files.h"
#include "core/in_flight.h"
#include "core/services.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtConcurrent>
#include <filesystem>
#include <optional>

namespace output {

QString fileNameFor(const QString &title)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    for (const QChar c : title)
        name += (c.category() == QChar::Other_Control || refused.contains(c)) ? QChar(u'_') : c;
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    name.remove(0, dots);
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString documentPath(const QString &title, const QString &suffix)
{
    const QString folder = services::documentsFolder().path();
    if (folder.isEmpty())
        throw OutputError(QStringLiteral("Folder dokumen tidak tersedia"));
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw OutputError(QStringLiteral("Folder dokumen tidak dapat dibuat: ") + folder);
    const QString path = dir.absoluteFilePath(fileNameFor(title) + suffix);
    // the name holds no separator and no leading dot, so this only guards the rule
    if (QFileInfo(path).absoluteDir() != QDir(dir.absolutePath()))
        throw OutputError(QStringLiteral("Nama file tidak valid: ") + title);
    return path;
}

void writeReplacing(const QString &path, const std::function<void(const QString &scratch)> &write)
{
    // a whole new file beside the old one, then renamed over it; no sync to
    // disk, which would make an export wait on every other writer of the disk
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open())
        throw OutputError(path + QStringLiteral(": ") + file.errorString());
    file.close(); // the name stays reserved; the writer opens it itself
    write(file.fileName());
    // an ordinary document, not the owner-only mode of a temporary file
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw OutputError(path + QStringLiteral(": ") + QString::fromStdString(error.message()));
    file.setAutoRemove(false); // it has its final name now
}

void finishExport(const QString &path)
{
    services::notifier().closeAllLoading();
    // the file is there; the user must learn where when nothing shows it
    if (!services::fileOpener().open(path))
        services::notifier().toast(QStringLiteral("Error"),
                                   QStringLiteral("File tersimpan di ") + path +
                                       QStringLiteral(", tetapi tidak dapat dibuka"),
                                   false);
}

void reportFailure(const QString &message)
{
    services::notifier().closeAllLoading();
    services::notifier().toast(QStringLiteral("Error"), message, false);
}

} // namespace output

namespace output {
namespace {
// One long-lived writer thread: a fresh thread would first have to load its
// own fonts, which costs more than a small report; exports run one at a time.
QThreadPool *writerPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return pool;
}
} // namespace

QCoro::Task<void> onWriterThread(std::function<void()> job)
{
    const inflight::Call call("file written");
    // QtConcurrent passes only QException on, so the worker answers with the text
    auto run = [job = std::move(job)]() -> std::optional<QString> {
        try {
            job();
            return std::nullopt;
        } catch (...) {
            return failureText(std::current_exception());
        }
    };
    QFuture<std::optional<QString>> future = QtConcurrent::run(writerPool(), std::move(run));
    const std::optional<QString> failure = co_await future;
    if (failure)
        throw OutputError(*failure);
}

QCoro::Task<void> exportFile(QString title, QString suffix, std::function<void(const QString &scratch)> write)
{
    QString path;
    try {
        path = documentPath(title, suffix);
        auto job = [path, write = std::move(write)] { writeReplacing(path, write); };
        co_await onWriterThread(std::move(job));
    } catch (...) {
        reportFailure(failureText(std::current_exception()));
        co_return;
    }
    finishExport(path);
}

} // namespace output
