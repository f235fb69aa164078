#pragma once
#include "core/controller.h"

#include <QCoroTask>
#include <optional>

class db_controller : public Controller
{
    Q_OBJECT
public:
    db_controller() = default;
    // Creates the start-up tables; notifies only when all were created. A
    // failure is rethrown, and said once to the user: right after the banner
    // of the login that follows, or at once when that login has answered.
    QCoro::Task<void> create_tabel();
    // the login has shown its outcome: a failure kept is said now
    void loginAnswered();

private:
    void sayFailure();
    std::optional<QString> m_failure;
    bool m_loginAnswered = false;
};
