#include "controller/db_controller.h"
#include "core/failure.h"
#include "core/services.h"
#include "mysql/model_create_db.h"

QCoro::Task<void> db_controller::create_tabel()
{
    model_create_db model;
    // said with the login that follows this start
    m_loginAnswered = false;
    try {
        co_await model.buat_tabel_jual_beli();
    } catch (const std::exception &e) {
        m_failure = failureText(e);
        if (m_loginAnswered)
            sayFailure();
        throw;
    }
    notifyListeners();
}

void db_controller::loginAnswered()
{
    m_loginAnswered = true;
    sayFailure();
}

void db_controller::sayFailure()
{
    if (!m_failure)
        return;
    services::notifier().toast(QStringLiteral("Error"),
                               QStringLiteral("Tabel awal tidak dapat dibuat: ") + *m_failure, false);
    m_failure.reset();
}
