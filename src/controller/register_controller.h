#pragma once
#include "core/controller.h"

#include <QCoroTask>
#include <QList>
#include <optional>
#include <utility>

class RegisterController : public Controller
{
    Q_OBJECT
public:
    using RoleItem = std::pair<QString, QString>; // value, label
    std::optional<QList<RoleItem>> roleItems;

    // the three roles of the login reply; does not notify
    QCoro::Task<void> initData()
    {
        roleItems = QList<RoleItem>{{QStringLiteral("1"), QStringLiteral("Manajer")},
                                    {QStringLiteral("2"), QStringLiteral("Staff PBL")},
                                    {QStringLiteral("3"), QStringLiteral("Staff PJL")}};
        co_return;
    }
};
