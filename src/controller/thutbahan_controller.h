#pragma once
#include "core/controller.h"

#include <QCoroTask>

class ThutbahanController : public Controller
{
    Q_OBJECT
public:
    // filled in with the feature
    QCoro::Task<void> search(QString cari) { Q_UNUSED(cari); co_return; }
};
