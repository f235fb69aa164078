#pragma once
#include <QElapsedTimer>
#include <optional>
#include <stdexcept>

namespace testdetail {
template <typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::optional<T> &out, std::exception_ptr &err, bool &done)
{
    try {
        out.emplace(co_await task);
    } catch (...) {
        err = std::current_exception();
    }
    done = true;
}
QCoro::Task<void> captureVoid(QCoro::Task<void> task, std::exception_ptr &err, bool &done);
bool spin(bool &done, int timeoutMs);
}

template <typename T>
T await(QCoro::Task<T> &&task, int timeoutMs)
{
    std::optional<T> out;
    std::exception_ptr err;
    bool done = false;
    auto t = testdetail::capture(std::move(task), out, err, done);
    if (!testdetail::spin(done, timeoutMs))
        throw std::runtime_error("task did not finish in time");
    if (err)
        std::rethrow_exception(err);
    return std::move(*out);
}
