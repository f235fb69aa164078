#pragma once
#include "core/failure.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <stdexcept>

// A writer's failure; its message is what the "Error" toast shows.
class OutputError : public Failure
{
public:
    using Failure::Failure;
};

namespace output {
// The title as a file name: / \ : * ? " < > | and control characters become
// "_", leading dots go; never empty.
QString fileNameFor(const QString &title);
// documents folder + "/" + fileNameFor(title) + suffix, checked to lie inside
// the folder (created when missing). UI thread: asks the documents seam.
QString documentPath(const QString &title, const QString &suffix);
// Replaces the file with what `write` makes, as a whole, or leaves it as it
// was: `write` makes the complete file at the path it is given (a new file
// beside the target), which then takes the target's place. Safe off the UI
// thread.
void writeReplacing(const QString &path, const std::function<void(const QString &scratch)> &write);
// The end of a successful export: overlay closed, file handed to the opener;
// when it cannot be opened, "Error" with the path where it was saved.
void finishExport(const QString &path);
// The end of a failed one: overlay closed, "Error" toast with the text.
void reportFailure(const QString &message);

// The whole export: off the UI thread, `write` makes the file at the path it
// is given, which then replaces documents folder/title + suffix; the overlay
// closes and the file is opened. Any failure ends in the "Error" toast with
// the overlay closed and nothing opened; it never reaches the caller.
QCoro::Task<void> exportFile(QString title, QString suffix,
                             std::function<void(const QString &scratch)> write);
// Runs a job on the writer's thread and waits for it; the job's failure is
// rethrown as OutputError.
QCoro::Task<void> onWriterThread(std::function<void()> job);
} // namespace output
