#include "controller/login_controller.h"
#include "controller/db_controller.h"
#include "core/prefs.h"
#include "core/registry.h"
#include "core/rest.h"
#include "core/services.h"
#include "core/settings.h"
#include "model/model_staff.h"

#include <QScopeGuard>
#include <exception>

LoginController::LoginController() = default;

QCoro::Task<bool> LoginController::getLogin()
{
    auto &notifier = services::notifier();
    // a failure of the start-up tables is said after the login's own outcome
    const auto answered = qScopeGuard([] {
        if (ControllerScope *scope = ControllerScope::current())
            scope->get<db_controller>()->loginAnswered();
    });
    // the texts go as typed: a name of spaces is not empty
    const QString username = usernameLogin.text();
    const QString password = passwordLogin.text();
    if (username.isEmpty()) {
        notifier.toast(QStringLiteral("Peringatan"), QStringLiteral("Silahkan isi username Anda !"), false);
        notifier.closeAllLoading();
        co_return false;
    }
    if (password.isEmpty()) {
        notifier.toast(QStringLiteral("Peringatan"), QStringLiteral("Silahkan isi password Anda !"), false);
        notifier.closeAllLoading();
        co_return false;
    }

    // a settings file or value that cannot be used is said, and nothing is sent
    if (const QString problem = Settings::instance().problem(); !problem.isEmpty()) {
        notifier.toast(QStringLiteral("Pengaturan"), problem, false);
        notifier.closeAllLoading();
        co_return false;
    }

    LoadingGuard loading;
    QString failure;
    try {
        model_staff model;
        const Rows rows = co_await model.select_data_login(username, password);
        if (rows.isEmpty()) {
            notifier.toast(QStringLiteral("Login Gagal !"),
                           QStringLiteral("Username atau password tidak sesuai"), false);
            co_return false;
        }
        // the first row wins; further rows are ignored
        const Row &first = rows.first();
        bool isNumber = false;
        const int role = rowText(first, QStringLiteral("ROLE")).toInt(&isNumber);
        nama_staff = rowText(first, QStringLiteral("USERNAME"));
        role_staff = isNumber ? std::optional<int>(role) : std::nullopt;
        co_return true;
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    notifier.toast(QStringLiteral("Peringatan"), failure, false);
    co_return false;
}

void LoginController::loadSettings()
{
    // The connection lives in the settings file alone: the fields show it (the
    // password aside), and what an older preference store kept of it, the
    // password above all, is taken out of the store.
    for (const char *key : {"host", "port", "user", "password", "db"})
        if (const QString k = QString::fromLatin1(key); prefs::contains(k))
            prefs::remove(k);
    const Settings &s = Settings::instance();
    hostController.setText(s.host());
    portController.setText(QString::number(s.mysqlPort()));
    userController.setText(s.dbUser());
    passwordController.clear();
    dbController.setText(s.dbName());
    usernameLogin.clear();
    passwordLogin.clear();
}

QCoro::Task<void> LoginController::initData()
{
    loadSettings();
    co_return;
}
