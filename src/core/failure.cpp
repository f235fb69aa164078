#include "core/failure.h"

QString failureText(const std::exception &e)
{
    if (const auto *f = dynamic_cast<const Failure *>(&e))
        return f->message();
    return QString::fromUtf8(e.what());
}

QString failureTitle(const std::exception &e)
{
    if (const auto *f = dynamic_cast<const Failure *>(&e); f && !f->title().isEmpty())
        return f->title();
    return QStringLiteral("Error");
}

QString failureText(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &err) {
        return failureText(err);
    } catch (...) {
        return QStringLiteral("Kesalahan tidak dikenal");
    }
}
