#pragma once
#include "core/controller.h"

#include <QCoroTask>
#include <optional>

class LoginController : public Controller
{
    Q_OBJECT
public:
    // user name of the last successful login, sent as USRNM with every document
    static inline QString nama_staff;
    // role of the last successful login: 1 Manajer, 2 Staff PBL, 3 Staff PJL
    std::optional<int> role_staff;
};
