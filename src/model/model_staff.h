#pragma once
#include "core/rest.h"
#include "core/settings.h"

class model_staff
{
public:
    // posts `login` with the texts as typed
    QCoro::Task<Rows> select_data_login(QString username, QString password)
    {
        return rest::rows(QStringLiteral("login"),
                          {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}});
    }
};
