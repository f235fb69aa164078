#pragma once
// What the payables tests share: a fresh run with a manager logged in, and
// rows as the server sends them.
#include "controller/hutbahan_controller.h"
#include "controller/login_controller.h"
#include "controller/thutbahan_controller.h"
#include "core/registry.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <QJsonValue>

// new controllers, a user "budi" of the role, overlay and toasts cleared
inline void freshRun(int role = 1)
{
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = role;
    LoginController::nama_staff = QStringLiteral("budi");
    TestEnv::get().notifier.clear();
}

// a purchase as the payment's purchase searches offer it
inline Row purchase(const QString &number, const QJsonValue &total, const QJsonValue &notes = QJsonValue(),
                    int id = 1)
{
    Row r{{"NO_ID", id}, {"NO_BUKTI", number}, {"TOTAL", total}, {"KODES", "S01"}, {"NAMAS", "CV Sumber"}};
    if (!notes.isNull())
        r.insert("NOTES", notes);
    return r;
}

inline QStringList formKeys(const Form &form)
{
    QStringList keys;
    for (const auto &p : form)
        keys << p.first;
    return keys;
}

inline QStringList formValues(const Form &form)
{
    QStringList values;
    for (const auto &p : form)
        values << p.second;
    return values;
}

inline bool toasted(const QString &title, const QString &message)
{
    for (const auto &t : TestEnv::get().notifier.toasts)
        if (t.title == title && t.message == message)
            return true;
    return false;
}
