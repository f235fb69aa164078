#pragma once
#include <QCoroTask>
#include <QDebug>
#include <exception>

namespace detail {
template <typename T> QCoro::Task<void> runDetached(QCoro::Task<T> task, const char *what)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        qWarning().noquote() << what << "failed:" << e.what();
    }
}
} // namespace detail

// Start a task without waiting for it; a failure is printed to the console.
template <typename T> void startDetached(QCoro::Task<T> &&task, const char *what = "task")
{
    detail::runDetached(std::move(task), what);
}
