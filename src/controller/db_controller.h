#pragma once
#include "core/controller.h"

#include <QCoroTask>

class db_controller : public Controller
{
    Q_OBJECT
public:
    db_controller() = default;
    // Creates the start-up tables; notifies only when all were created.
    QCoro::Task<void> create_tabel();
};
