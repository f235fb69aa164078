#pragma once
#include "core/failure.h"
#include "core/in_flight.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <QtConcurrent>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

// A failed database job: unreachable server, refused login, failed statement.
class DbError : public Failure
{
public:
    using Failure::Failure;
};

struct DbParams
{
    QString host;      // as the driver connects ("localhost" as 127.0.0.1)
    QString shownHost; // as set, for messages
    int port = 3306;
    QString user;
    QString password;
    QString database;
    int timeoutSeconds = 30;
    static DbParams fromSettings();
};

// Opens the MySQL connection of one job. A connection belongs to the thread
// that opened it, so a job opens, uses and closes its own connection inside a
// worker thread, and the UI thread only awaits the outcome.
class koneksi_mysql
{
public:
    // Run job(db) off the UI thread on a fresh connection, closed on every path.
    // A DbError thrown by the job (or a failed connection) is rethrown to the awaiter.
    // Name the job before awaiting it: GCC 12 destroys the captures of a lambda
    // written inside a co_await expression twice (tests/lint_coroutines.sh checks).
    template <class F> auto koneksi(F job) -> QCoro::Task<std::invoke_result_t<F, QSqlDatabase &>>
    {
        using T = std::invoke_result_t<F, QSqlDatabase &>;
        const inflight::Call call("database job");
        // a setting that cannot be used opens nothing (and never a default)
        if (const QString problem = settingsProblem(); !problem.isEmpty())
            throw settingsFailure<DbError>(problem);
        const DbParams params = DbParams::fromSettings();
        auto future = QtConcurrent::run([params, job = std::move(job)]() mutable {
            Outcome<T> out;
            runInWorker(
                params,
                [&](QSqlDatabase &db) {
                    if constexpr (std::is_void_v<T>)
                        job(db);
                    else
                        out.value.emplace(job(db));
                },
                out.error);
            return out;
        });
        Outcome<T> out = co_await future;
        if (!out.error.isEmpty())
            throw DbError(out.error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*out.value);
    }

    // For a job: run one statement with bound parameters; throws DbError.
    static void exec(QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
    // For a job: the first column of the first row of a query, as an integer.
    static qlonglong scalar(QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
    // For a job: what a failed statement or transaction says (the server's
    // refusal, a connection lost), in Indonesian, the driver's words after it.
    static DbError statementFailure(const QSqlError &error);

    // Why a connection could not be made, when the driver's own text does not tell.
    enum class Unreachable { Refused, NameNotFound, Network, TimedOut, Unknown };
    // What a connection that could not be opened says, in Indonesian with the
    // database's address as set ("Database localhost:3306 tidak dapat
    // dihubungi: koneksi ditolak", "Database menolak koneksi (…) […]"): from
    // the driver's error code and text, the time the attempt took, and, for
    // a failure to connect whose cause the driver lost, probe() asked.
    static QString openFailure(const DbParams &params, const QString &code, const QString &driverText,
                               qint64 elapsedMs, const std::function<Unreachable()> &probe);

private:
    static QString settingsProblem();
    template <class T> struct Outcome
    {
        std::optional<T> value;
        QString error;
    };
    static void runInWorker(const DbParams &params, const std::function<void(QSqlDatabase &)> &body,
                            QString &error);
};

template <> struct koneksi_mysql::Outcome<void>
{
    QString error;
};
