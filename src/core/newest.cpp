#include "core/newest.h"
#include "core/failure.h"
#include "core/services.h"

void LoadFailures::failed(const QString &message)
{
    failed(QStringLiteral("Error"), message);
}

void LoadFailures::failed(const QString &title, const QString &message)
{
    const QDateTime now = services::now();
    // (a clock set back ends the quiet at once)
    if (m_told.isValid() && m_told <= now && m_told.msecsTo(now) < 3000)
        return;
    m_told = now;
    services::notifier().toast(title, message, false);
}

void LoadFailures::failed(const std::exception &e)
{
    failed(failureTitle(e), failureText(e));
}
