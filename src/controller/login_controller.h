#pragma once
#include "core/controller.h"

#include <QCoroTask>
#include <optional>

// The login: checks the user against the REST service and keeps the logged-in
// user name and role for the rest of the run (a logout clears neither).
class LoginController : public Controller
{
    Q_OBJECT
public:
    LoginController();

    // user name of the last successful login, sent as USRNM with every document
    static inline QString nama_staff;
    // role of the last successful login: 1 Manajer, 2 Staff PBL, 3 Staff PJL;
    // absent before it and when the reply's role is not a whole number
    std::optional<int> role_staff;

    TextField usernameLogin;
    TextField passwordLogin;
    // the connection as the settings file sets it, the password never
    // (no screen shows them)
    TextField hostController;
    TextField userController;
    TextField passwordController;
    TextField portController;
    TextField dbController;

    // true when logged in; every failure shows its banner first. Does not notify.
    QCoro::Task<bool> getLogin();
    // shows the connection's settings in their fields, takes the connection
    // keys out of the preference store, and empties the two login fields.
    // Does not notify.
    QCoro::Task<void> initData();

private:
    void loadSettings();
};
