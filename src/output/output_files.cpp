#include "output/output_files.h"
#include "core/services.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent>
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

void writeReplacing(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw OutputError(path + QStringLiteral(": ") + file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw OutputError(path + QStringLiteral(": ") + file.errorString());
}

void finishExport(const QString &path)
{
    services::notifier().closeAllLoading();
    // whether the system could open it is not ours to report
    services::fileOpener().open(path);
}

void reportFailure(const QString &message)
{
    services::notifier().closeAllLoading();
    services::notifier().toast(QStringLiteral("Error"), message, false);
}

QString failureText(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const OutputError &err) {
        return err.message();
    } catch (const std::exception &err) {
        return QString::fromLocal8Bit(err.what());
    } catch (...) {
        return QStringLiteral("Kesalahan tidak dikenal");
    }
}
} // namespace output

namespace output {
QCoro::Task<void> exportFile(QString title, QString suffix, std::function<QByteArray()> build)
{
    QString path;
    try {
        path = documentPath(title, suffix);
    } catch (...) {
        reportFailure(failureText(std::current_exception()));
        co_return;
    }
    // QtConcurrent passes only QException on, so the worker answers with the text
    auto job = [path, build = std::move(build)]() -> std::optional<QString> {
        try {
            writeReplacing(path, build());
            return std::nullopt;
        } catch (...) {
            return failureText(std::current_exception());
        }
    };
    QFuture<std::optional<QString>> future = QtConcurrent::run(std::move(job));
    const std::optional<QString> failure = co_await future;
    if (failure) {
        reportFailure(*failure);
        co_return;
    }
    finishExport(path);
}
} // namespace output
